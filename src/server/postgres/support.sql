-- Functions that translated Oracle statements call on PostgreSQL (schema velko_sql): Oracle's
-- rules for Nulls and empty texts, its number and date texts, its date sums. Statements call them
-- qualified, so they never hide the server's own functions. Overloads on text take what the
-- server cannot type (untyped parameters, literals) and read it as Oracle would. Idempotent.

CREATE SCHEMA IF NOT EXISTS velko_sql;

-- ---------------------------------------------------------------- clock and user
-- The statement's clock, to the second (Oracle's SYSDATE moves within a transaction).
CREATE OR REPLACE FUNCTION velko_sql.sysdate() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$ SELECT date_trunc('second', clock_timestamp()::timestamp)::timestamp(0) $$;

CREATE OR REPLACE FUNCTION velko_sql.db_user() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text) $$;

-- ---------------------------------------------------------------- texts of values
-- Numbers as Oracle writes them: no trailing zeros, no zero before the point.
CREATE OR REPLACE FUNCTION velko_sql.to_text(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN t LIKE '0.%' THEN substr(t, 2)
                WHEN t LIKE '-0.%' THEN '-' || substr(t, 3)
                ELSE t END
      FROM (SELECT trim_scale(v)::text AS t) x
$$;
CREATE OR REPLACE FUNCTION velko_sql.to_text(v double precision) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_text(v::numeric) $$;
-- Dates in the session format.
CREATE OR REPLACE FUNCTION velko_sql.to_text(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(v, 'DD/MM/YYYY') $$;
CREATE OR REPLACE FUNCTION velko_sql.to_text(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- A text read as a number, as Oracle converts it implicitly.
CREATE OR REPLACE FUNCTION velko_sql.to_number(v text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v IS NULL OR btrim(v) = '' THEN
        RETURN NULL;
    END IF;
    RETURN btrim(v)::numeric;
EXCEPTION WHEN invalid_text_representation THEN
    RAISE EXCEPTION 'invalid number: ''%''', v USING ERRCODE = '22P02';
END $$;
CREATE OR REPLACE FUNCTION velko_sql.to_number(v text, fmt text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN fmt IS NULL THEN velko_sql.to_number(v)
                WHEN upper(fmt) LIKE '%,%' OR upper(fmt) LIKE '%G%'
                    THEN velko_sql.to_number(replace(replace(v, ',', ''), '$', ''))
                ELSE velko_sql.to_number(replace(v, '$', '')) END
$$;
CREATE OR REPLACE FUNCTION velko_sql.to_number(v numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;

-- A text read as a date in the session format (or as the server writes dates).
CREATE OR REPLACE FUNCTION velko_sql.text_date(v text) RETURNS timestamp(0)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF v IS NULL OR v = '' THEN
        RETURN NULL;
    END IF;
    IF v ~ '^\d{4}-\d{2}-\d{2}' THEN
        RETURN v::timestamp(0);
    END IF;
    RETURN velko_sql.to_date(v, 'DD/MM/YYYY HH24:MI:SS');
END $$;

-- ---------------------------------------------------------------- conversions
-- How many fields a date text holds (runs of digits or letters; A.M. and P.M. are one), and how
-- many a date format reads (its elements and the words of its quoted texts). Oracle refuses a text
-- with more fields than its format; the server would leave the rest unread.
CREATE OR REPLACE FUNCTION velko_sql.date_text_fields(v text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT count(*)::integer
      FROM regexp_matches(regexp_replace(v, '[AaPp]\.[Mm]\.', 'X', 'g'), '[0-9]+|[[:alpha:]]+', 'g')
$$;
CREATE OR REPLACE FUNCTION velko_sql.date_format_fields(fmt text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT (SELECT count(*) FROM regexp_matches(upper(regexp_replace(fmt, '"[^"]*"', ' ', 'g')),
                '(FM|FX)|SYYYY|YYYY|RRRR|YYY|YY|RR|Y|MONTH|MON|MM|DDD|DD|DAY|DY|D|HH24|HH12|HH|MI|SSSSS|SS'
                '|A\.M\.|P\.M\.|AM|PM|J|Q|WW|W', 'g') m WHERE m[1] IS NULL)::integer
         + (SELECT coalesce(sum(velko_sql.date_text_fields(q[1])), 0)
              FROM regexp_matches(fmt, '"([^"]*)"', 'g') q)::integer
$$;

CREATE OR REPLACE FUNCTION velko_sql.to_date(v text, fmt text DEFAULT 'DD/MM/YYYY') RETURNS timestamp(0)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_date timestamp(0);
BEGIN
    IF v IS NULL OR v = '' OR fmt IS NULL THEN
        RETURN NULL;
    END IF;
    v_date := to_timestamp(v, fmt)::timestamp(0);
    IF velko_sql.date_text_fields(v) > velko_sql.date_format_fields(fmt) THEN
        RAISE EXCEPTION 'date format picture ends before converting entire input string'
            USING ERRCODE = '22007';
    END IF;
    RETURN v_date;
EXCEPTION
    WHEN datetime_field_overflow THEN
        RAISE EXCEPTION 'day of month must be between 1 and last day of month' USING ERRCODE = '22008';
    WHEN invalid_datetime_format THEN
        IF SQLERRM LIKE '%trailing characters%' THEN
            RAISE EXCEPTION 'date format picture ends before converting entire input string'
                USING ERRCODE = '22007';
        END IF;
        RAISE;
END $$;
-- A date given to TO_DATE is first written in the session format, as Oracle does.
CREATE OR REPLACE FUNCTION velko_sql.to_date(v timestamp, fmt text DEFAULT 'DD/MM/YYYY') RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT velko_sql.to_date(to_char(v, 'DD/MM/YYYY'), fmt) $$;

CREATE OR REPLACE FUNCTION velko_sql.to_char(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_text(v) $$;
-- A number too long for its format is all '#', one more than the format's length, as Oracle
-- writes it (the server keeps the sign's place blank and the format's punctuation).
CREATE OR REPLACE FUNCTION velko_sql.to_char(v numeric, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN t LIKE '%#%' THEN repeat('#', length(fmt) + 1) ELSE nullif(t, '') END
      FROM (SELECT to_char(v, fmt) AS t) x
$$;
CREATE OR REPLACE FUNCTION velko_sql.to_char(v double precision) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_text(v::numeric) $$;
CREATE OR REPLACE FUNCTION velko_sql.to_char(v double precision, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_char(v::numeric, fmt) $$;
CREATE OR REPLACE FUNCTION velko_sql.to_char(v timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(v, 'DD/MM/YYYY') $$;
CREATE OR REPLACE FUNCTION velko_sql.to_char(v timestamp, fmt text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(to_char(v, fmt), '') $$;
CREATE OR REPLACE FUNCTION velko_sql.to_char(v text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(v, '') $$;
-- A text given with a format is a number or a date written as text.
CREATE OR REPLACE FUNCTION velko_sql.to_char(v text, fmt text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF v IS NULL OR v = '' OR fmt IS NULL THEN
        RETURN NULL;
    END IF;
    IF v ~ '^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$' THEN
        RETURN velko_sql.to_char(velko_sql.to_number(v), fmt);
    END IF;
    RETURN velko_sql.to_char(velko_sql.text_date(v), fmt);
END $$;

-- ---------------------------------------------------------------- texts
CREATE OR REPLACE FUNCTION velko_sql.substr(s text, p numeric, n numeric DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    len integer := length(s);
    -- positions and lengths beyond any text mean its ends (and stay in the range of integer)
    start integer := greatest(least(trunc(p), 2147483647), -2147483647);
BEGIN
    IF s IS NULL OR s = '' OR p IS NULL THEN
        RETURN NULL;
    END IF;
    IF start = 0 THEN
        start := 1;
    ELSIF start < 0 THEN
        start := len + start + 1;
    END IF;
    IF start < 1 OR start > len THEN
        RETURN NULL;
    END IF;
    IF n IS NULL THEN
        RETURN substring(s FROM start);
    END IF;
    IF trunc(n) < 1 THEN
        RETURN NULL;
    END IF;
    RETURN substring(s FROM start FOR least(trunc(n), 2147483647)::integer);
END $$;
CREATE OR REPLACE FUNCTION velko_sql.substr(s numeric, p numeric, n numeric DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.substr(velko_sql.to_text(s), p, n) $$;

CREATE OR REPLACE FUNCTION velko_sql.instr(s text, sub text, p numeric DEFAULT 1, occurrence numeric DEFAULT 1)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    pos integer := 0;
    found integer := 0;
    start integer := greatest(least(trunc(p), 2147483647), -2147483647);
    k integer;
BEGIN
    IF s IS NULL OR s = '' OR sub IS NULL OR sub = '' OR p IS NULL OR occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    IF start = 0 OR occurrence < 1 THEN
        RETURN 0;
    END IF;
    IF start > 0 THEN
        k := start;
        WHILE k <= length(s) LOOP
            IF substring(s FROM k FOR length(sub)) = sub THEN
                found := found + 1;
                IF found = occurrence THEN
                    RETURN k;
                END IF;
            END IF;
            k := k + 1;
        END LOOP;
    ELSE
        k := length(s) + start + 1;
        WHILE k >= 1 LOOP
            IF substring(s FROM k FOR length(sub)) = sub THEN
                found := found + 1;
                IF found = occurrence THEN
                    RETURN k;
                END IF;
            END IF;
            k := k - 1;
        END LOOP;
    END IF;
    RETURN pos;
END $$;
CREATE OR REPLACE FUNCTION velko_sql.instr(s numeric, sub text, p numeric DEFAULT 1, occurrence numeric DEFAULT 1)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.instr(velko_sql.to_text(s), sub, p, occurrence) $$;

CREATE OR REPLACE FUNCTION velko_sql.length(s text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT length(nullif(s, ''))::numeric $$;
CREATE OR REPLACE FUNCTION velko_sql.length(s numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT length(velko_sql.to_text(s))::numeric $$;

-- Oracle changes the case of a number or a date by its text; the server has no upper(numeric).
CREATE OR REPLACE FUNCTION velko_sql.upper(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT upper(s) $$;
CREATE OR REPLACE FUNCTION velko_sql.upper(s numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_text(s) $$;
CREATE OR REPLACE FUNCTION velko_sql.upper(s timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT upper(velko_sql.to_text(s)) $$;
CREATE OR REPLACE FUNCTION velko_sql.lower(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT lower(s) $$;
CREATE OR REPLACE FUNCTION velko_sql.lower(s numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_text(s) $$;
CREATE OR REPLACE FUNCTION velko_sql.lower(s timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT lower(velko_sql.to_text(s)) $$;

CREATE OR REPLACE FUNCTION velko_sql.initcap(s text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(initcap(s), '') $$;

CREATE OR REPLACE FUNCTION velko_sql.trim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(btrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION velko_sql.ltrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(ltrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION velko_sql.rtrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(rtrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION velko_sql.trim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.trim(velko_sql.to_text(s), chars) $$;
CREATE OR REPLACE FUNCTION velko_sql.ltrim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.ltrim(velko_sql.to_text(s), chars) $$;
CREATE OR REPLACE FUNCTION velko_sql.rtrim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.rtrim(velko_sql.to_text(s), chars) $$;

-- REPLACE(s, x) removes x; a Null or empty x changes nothing.
CREATE OR REPLACE FUNCTION velko_sql.replace(s text, x text, y text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN s IS NULL OR s = '' THEN NULL
                WHEN x IS NULL OR x = '' THEN s
                ELSE nullif(replace(s, x, coalesce(y, '')), '') END
$$;
CREATE OR REPLACE FUNCTION velko_sql.replace(s numeric, x text, y text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.replace(velko_sql.to_text(s), x, y) $$;

-- Oracle's texts end at 4,000 bytes: a longer padding is cut there.
CREATE OR REPLACE FUNCTION velko_sql.lpad(s text, n numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN n < 1 THEN NULL ELSE nullif(lpad(s, least(trunc(n), 4000)::integer, fill), '') END $$;
CREATE OR REPLACE FUNCTION velko_sql.rpad(s text, n numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN n < 1 THEN NULL ELSE nullif(rpad(s, least(trunc(n), 4000)::integer, fill), '') END $$;
CREATE OR REPLACE FUNCTION velko_sql.lpad(s numeric, n numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.lpad(velko_sql.to_text(s), n, fill) $$;
CREATE OR REPLACE FUNCTION velko_sql.rpad(s numeric, n numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.rpad(velko_sql.to_text(s), n, fill) $$;

CREATE OR REPLACE FUNCTION velko_sql.chr(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT chr(trunc(n)::integer) $$;
CREATE OR REPLACE FUNCTION velko_sql.ascii(s text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT ascii(nullif(s, ''))::numeric $$;

-- ---------------------------------------------------------------- numbers
-- More places than a number has change nothing: they are cut to what the server's numbers hold.
CREATE OR REPLACE FUNCTION velko_sql.places(places numeric) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT greatest(least(trunc(places), 1000), -1000)::integer $$;
CREATE OR REPLACE FUNCTION velko_sql.trunc(v numeric, places numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(v, velko_sql.places(places)) $$;
CREATE OR REPLACE FUNCTION velko_sql.round(v numeric, places numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT round(v, velko_sql.places(places)) $$;
CREATE OR REPLACE FUNCTION velko_sql.trunc(v double precision, places numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.trunc(v::numeric, places) $$;
CREATE OR REPLACE FUNCTION velko_sql.round(v double precision, places numeric DEFAULT 0) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.round(v::numeric, places) $$;
CREATE OR REPLACE FUNCTION velko_sql.mod(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;

-- GREATEST and LEAST are Null when any value is.
CREATE OR REPLACE FUNCTION velko_sql.greatest(VARIADIC v anycompatiblearray) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NOT NULL THEN NULL ELSE (SELECT max(x) FROM unnest(v) x) END
$$;
CREATE OR REPLACE FUNCTION velko_sql.least(VARIADIC v anycompatiblearray) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NOT NULL THEN NULL ELSE (SELECT min(x) FROM unnest(v) x) END
$$;

-- ---------------------------------------------------------------- dates
-- Oracle's units for TRUNC and ROUND of a date.
CREATE OR REPLACE FUNCTION velko_sql.date_unit(unit text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(coalesce(unit, 'DD'))
               WHEN 'DD' THEN 'day' WHEN 'DDD' THEN 'day' WHEN 'J' THEN 'day'
               WHEN 'MM' THEN 'month' WHEN 'MON' THEN 'month' WHEN 'MONTH' THEN 'month' WHEN 'RM' THEN 'month'
               WHEN 'YYYY' THEN 'year' WHEN 'YYY' THEN 'year' WHEN 'YY' THEN 'year' WHEN 'Y' THEN 'year'
               WHEN 'YEAR' THEN 'year' WHEN 'SYYYY' THEN 'year'
               WHEN 'Q' THEN 'quarter'
               WHEN 'HH' THEN 'hour' WHEN 'HH12' THEN 'hour' WHEN 'HH24' THEN 'hour'
               WHEN 'MI' THEN 'minute'
               WHEN 'IW' THEN 'week'
           END
$$;
CREATE OR REPLACE FUNCTION velko_sql.trunc(v timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    field text := velko_sql.date_unit(unit);
BEGIN
    IF field IS NULL THEN
        RAISE EXCEPTION 'invalid date format %', unit USING ERRCODE = '22007';
    END IF;
    RETURN date_trunc(field, v);
END $$;
CREATE OR REPLACE FUNCTION velko_sql.round(v timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    field text := velko_sql.date_unit(unit);
    base timestamp;
BEGIN
    IF field IS NULL THEN
        RAISE EXCEPTION 'invalid date format %', unit USING ERRCODE = '22007';
    END IF;
    base := date_trunc(field, v);
    IF field = 'day' THEN
        RETURN CASE WHEN v >= base + interval '12 hours' THEN base + interval '1 day' ELSE base END;
    ELSIF field = 'month' THEN
        RETURN CASE WHEN extract(day FROM v) >= 16 THEN base + interval '1 month' ELSE base END;
    ELSIF field = 'year' THEN
        RETURN CASE WHEN extract(month FROM v) >= 7 THEN base + interval '1 year' ELSE base END;
    ELSIF field = 'hour' THEN
        RETURN CASE WHEN extract(minute FROM v) >= 30 THEN base + interval '1 hour' ELSE base END;
    ELSIF field = 'minute' THEN
        RETURN CASE WHEN extract(second FROM v) >= 30 THEN base + interval '1 minute' ELSE base END;
    END IF;
    RETURN base;
END $$;

CREATE OR REPLACE FUNCTION velko_sql.last_day(v timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
    SELECT (date_trunc('month', v) + interval '1 month' - interval '1 day') + (v - date_trunc('day', v))
$$;
-- The last day of a month stays the last day.
CREATE OR REPLACE FUNCTION velko_sql.add_months(v timestamp, n numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN date_trunc('day', v) = date_trunc('day', velko_sql.last_day(v))
                THEN velko_sql.last_day(v + make_interval(months => trunc(n)::integer))
                ELSE v + make_interval(months => trunc(n)::integer) END
$$;
CREATE OR REPLACE FUNCTION velko_sql.months_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN extract(day FROM a) = extract(day FROM b)
          OR (date_trunc('day', a) = date_trunc('day', velko_sql.last_day(a))
              AND date_trunc('day', b) = date_trunc('day', velko_sql.last_day(b)))
            THEN ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b))::numeric
        ELSE ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
              + (extract(day FROM a) - extract(day FROM b)) / 31.0
              + (extract(epoch FROM (a::time)) - extract(epoch FROM (b::time))) / 86400.0 / 31.0)::numeric
    END
$$;

-- ---------------------------------------------------------------- + and -
-- Oracle adds days to dates and subtracts dates in days; these take the place of + and -.
CREATE OR REPLACE FUNCTION velko_sql.days(n numeric) RETURNS interval
LANGUAGE sql IMMUTABLE AS $$ SELECT make_interval(secs => round(n * 86400)) $$;

CREATE OR REPLACE FUNCTION velko_sql.add(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a timestamp, b numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT a + velko_sql.days(b) $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a numeric, b timestamp) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT b + velko_sql.days(a) $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a double precision, b double precision) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric + b::numeric $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_number(a) + velko_sql.to_number(b) $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_number(a) + b $$;
CREATE OR REPLACE FUNCTION velko_sql.add(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a + velko_sql.to_number(b) $$;

CREATE OR REPLACE FUNCTION velko_sql.sub(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a timestamp, b numeric) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$ SELECT a - velko_sql.days(b) $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT (extract(epoch FROM a) - extract(epoch FROM b)) / 86400 $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a double precision, b double precision) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a::numeric - b::numeric $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a text, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_number(a) - velko_sql.to_number(b) $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a text, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT velko_sql.to_number(a) - b $$;
CREATE OR REPLACE FUNCTION velko_sql.sub(a numeric, b text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT a - velko_sql.to_number(b) $$;

-- a || b || c: Nulls are left out, and a concatenation of nothing is Null.
CREATE OR REPLACE FUNCTION velko_sql.concat(VARIADIC parts text[]) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(array_to_string(parts, ''), '') $$;
