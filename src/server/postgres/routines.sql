-- The server routines the library calls, as PL/pgSQL functions in their schemas: the Oracle
-- routine SCHEMA.PACKAGE.NAME is the function schema.package__name. Procedures return void, so
-- that "SELECT routine(args)" calls them. Per-connection state (company, screen, role) is kept
-- in session settings. Application errors are raised with SQLSTATE P0001. Idempotent.

-- ---------------------------------------------------------------- session state
CREATE OR REPLACE FUNCTION velko.session_value(p_name text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('velko.' || p_name, true), '') $$;

CREATE OR REPLACE FUNCTION velko.set_session_value(p_name text, p_value text) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT set_config('velko.' || p_name, coalesce(p_value, ''), false); $$;

-- Who the rights tables may name for this connection: the user, its enabled role and PUBLIC.
CREATE OR REPLACE FUNCTION velko.grantees() RETURNS text[]
LANGUAGE sql STABLE AS $$
    SELECT array_remove(ARRAY[velko_sql.db_user(), upper(velko.session_value('role')), 'PUBLIC'], NULL)
$$;

CREATE OR REPLACE FUNCTION velko.pkg_velko__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velko.session_value('empresa')::numeric $$;

CREATE OR REPLACE FUNCTION velko.pkg_velko__set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT velko.set_session_value('empresa', p_empresa::text) $$;

-- The screen whose rights get_no_insert and its kin answer for.
CREATE OR REPLACE FUNCTION velko.pkg_velko__set_tela(p_tela text) RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT velko.set_session_value('tela', p_tela) $$;

-- The restriction flag for the current screen: rows for the screen itself win over rows for
-- every screen ('*'); among the rows that apply, any restriction counts. Null when no row applies.
CREATE OR REPLACE FUNCTION velko.restriction(p_column text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_tela text;
    v_max numeric;
    v_count bigint;
BEGIN
    FOREACH v_tela IN ARRAY ARRAY[upper(velko.session_value('tela')), '*'] LOOP
        CONTINUE WHEN v_tela IS NULL;
        EXECUTE format('SELECT max(%I), count(*) FROM velko.usuario_tela '
                       'WHERE upper(tela) = $1 AND upper(grantee) = ANY ($2)', p_column)
           INTO v_max, v_count USING v_tela, velko.grantees();
        IF v_count > 0 THEN
            RETURN v_max;
        END IF;
    END LOOP;
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION velko.pkg_velko__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velko.restriction('no_insert') $$;
CREATE OR REPLACE FUNCTION velko.pkg_velko__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velko.restriction('no_update') $$;
CREATE OR REPLACE FUNCTION velko.pkg_velko__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT velko.restriction('no_delete') $$;

CREATE OR REPLACE FUNCTION velko.permissao_empresa(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_empresa IS NULL THEN 0
                WHEN EXISTS (SELECT 1 FROM velko.usuario_empresa
                              WHERE codigo_empresa = p_empresa AND upper(grantee) = ANY (velko.grantees()))
                    THEN 1 ELSE 0 END::numeric
$$;

CREATE OR REPLACE FUNCTION velko.set_nls_parameters() RETURNS void
LANGUAGE sql VOLATILE AS $$ SELECT velko.set_session_value('nls_date_format', 'DD/MM/YYYY') $$;

-- ---------------------------------------------------------------- password-protected roles
-- One block of PBKDF2-HMAC-SHA256 (RFC 8018), the digest the server keeps instead of a password.
CREATE OR REPLACE FUNCTION velko.password_digest(p_password text, p_salt bytea, p_iterations integer)
RETURNS bytea LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_key bytea := convert_to(p_password, 'UTF8');
    v_ipad bytea;
    v_opad bytea;
    v_u bytea;
    v_out bit(256);
    i integer;
BEGIN
    IF length(v_key) > 64 THEN
        v_key := sha256(v_key);
    END IF;
    v_key := v_key || decode(repeat('00', 64 - length(v_key)), 'hex');
    v_ipad := v_key;
    v_opad := v_key;
    FOR i IN 0..63 LOOP
        v_ipad := set_byte(v_ipad, i, get_byte(v_key, i) # 54);
        v_opad := set_byte(v_opad, i, get_byte(v_key, i) # 92);
    END LOOP;
    v_u := sha256(v_opad || sha256(v_ipad || p_salt || '\x00000001'::bytea));
    v_out := ('x' || encode(v_u, 'hex'))::bit(256);
    FOR i IN 2..p_iterations LOOP
        v_u := sha256(v_opad || sha256(v_ipad || v_u));
        v_out := v_out # ('x' || encode(v_u, 'hex'))::bit(256);
    END LOOP;
    RETURN decode(lpad(to_hex_bits(v_out), 64, '0'), 'hex');
END $$;

-- A bit string as hex digits.
CREATE OR REPLACE FUNCTION velko.to_hex_bits(p_bits bit(256)) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT string_agg(lpad(to_hex(substring(p_bits FROM k * 32 + 1 FOR 32)::integer), 8, '0'), '' ORDER BY k)
      FROM generate_series(0, 7) k
$$;

-- "SET ROLE <role> IDENTIFIED BY <password>": enables the role when the password matches.
CREATE OR REPLACE FUNCTION velko.set_role(p_role text, p_password text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_role text := upper(btrim(p_role));
    v_row velko.role_senha%ROWTYPE;
    v_given bytea;
BEGIN
    IF v_role IS NULL OR v_role = '' THEN
        RAISE EXCEPTION 'Role não informada.' USING ERRCODE = 'P0001';
    END IF;
    SELECT * INTO v_row FROM velko.role_senha WHERE role = v_role;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'A role % não existe ou não foi concedida.', v_role USING ERRCODE = 'P0001';
    END IF;
    v_given := velko.password_digest(coalesce(p_password, ''), decode(v_row.sal, 'hex'),
                                     v_row.iteracoes::integer);
    IF v_row.hash_senha IS NULL OR v_row.hash_senha = '' OR encode(v_given, 'hex') <> lower(v_row.hash_senha) THEN
        PERFORM velko.set_session_value('role', NULL);
        RAISE EXCEPTION 'Senha inválida para a role %.', v_role USING ERRCODE = 'P0001';
    END IF;
    -- SET ROLE replaces the set of enabled roles.
    PERFORM velko.set_session_value('role', v_role);
END $$;

-- ---------------------------------------------------------------- error texts
-- Object names as the operator's system writes them: SCHEMA.NAME, without quotes.
CREATE OR REPLACE FUNCTION velko.error_object_name(p_name text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT btrim(replace(replace(coalesce(p_name, ''), '"', ''), '__', '.')) $$;

-- The raw text without the lines that only say where the failure happened, and without engine
-- prefixes and codes in front of the message.
CREATE OR REPLACE FUNCTION velko.error_text(p_raw text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_line text;
    v_kept text[] := '{}';
    v_prev text;
BEGIN
    FOREACH v_line IN ARRAY regexp_split_to_array(p_raw, E'\r\n|\r|\n') LOOP
        CONTINUE WHEN btrim(v_line) ~* '^(ORA-0651[0-2]|ORA-06550|ORA-04088|DETAIL:|HINT:|CONTEXT:|LINE [0-9]+:|QUERY:|STATEMENT:|PL/pgSQL function)';
        LOOP
            v_prev := v_line;
            v_line := regexp_replace(v_line,
                '^\s*(ORA-[0-9]{5}:|(ERROR|FATAL|PANIC):|SQLSTATE\[?[0-9A-Z]{5}\]?:?|SQLite error( [0-9]+)?:|\[SQLITE_[A-Z_]+\])\s*',
                '', 'i');
            EXIT WHEN v_line = v_prev;
        END LOOP;
        v_line := btrim(v_line);
        IF v_line <> '' THEN
            v_kept := v_kept || v_line;
        END IF;
    END LOOP;
    RETURN array_to_string(v_kept, E'\n');
END $$;

-- pkg_erro.mensagem_erro: the text an operator sees for a raw engine or application error. The
-- first pattern of velko.mensagem_erro (in ORDEM) that matches gives the message.
CREATE OR REPLACE FUNCTION velko.pkg_erro__mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_text text;
    v_rule record;
    v_match text[];
BEGIN
    IF p_erro IS NULL OR p_erro = '' THEN
        RETURN NULL;
    END IF;
    v_text := velko.error_text(p_erro);
    FOR v_rule IN SELECT padrao, mensagem FROM velko.mensagem_erro ORDER BY ordem, id_mensagem_erro LOOP
        BEGIN
            v_match := regexp_match(v_text, v_rule.padrao, 'i');
        EXCEPTION WHEN invalid_regular_expression THEN
            CONTINUE; -- a broken pattern typed by an administrator must not hide the error
        END;
        IF v_match IS NOT NULL THEN
            RETURN replace(v_rule.mensagem, '%1', velko.error_object_name(v_match[1]));
        END IF;
    END LOOP;
    RETURN nullif(v_text, '');
END $$;

-- ---------------------------------------------------------------- lots
-- The lot, which must exist and, when a company is given, belong to it. Returns whether its
-- weighing is closed.
CREATE OR REPLACE FUNCTION velko_pec.checked_lot(p_lote numeric, p_empresa numeric) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_encerramento timestamp;
    v_empresa numeric;
BEGIN
    SELECT l.data_encerramento, o.codigo_empresa INTO v_encerramento, v_empresa
      FROM velko_pec.lote_abate l
      LEFT JOIN velko_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = p_lote;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de abate % não encontrado.', velko_sql.to_text(p_lote) USING ERRCODE = 'P0001';
    END IF;
    IF p_empresa IS NOT NULL AND v_empresa IS NOT NULL AND v_empresa <> p_empresa THEN
        RAISE EXCEPTION 'Lote de abate % não pertence à empresa %.', velko_sql.to_text(p_lote),
            velko_sql.to_text(p_empresa) USING ERRCODE = 'P0001';
    END IF;
    RETURN v_encerramento IS NOT NULL;
END $$;

CREATE OR REPLACE FUNCTION velko_pec.required(p_value numeric, p_what text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF p_value IS NULL THEN
        RAISE EXCEPTION '% não informado.', p_what USING ERRCODE = 'P0001';
    END IF;
    RETURN p_value;
END $$;

-- Animals received: the pen allocations of the lot (or of the whole order when no lot is given),
-- counted over the reception items of the order, optionally of one gender class.
CREATE OR REPLACE FUNCTION velko_pec.pkg_especie_gado__soma_especie_gado(
    p_ordem numeric, p_especie numeric DEFAULT NULL, p_lote numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_ordem IS NULL AND p_lote IS NULL THEN 0 ELSE
        (SELECT coalesce(sum(lc.quantidade), 0)
           FROM velko_pec.lote_abate_curral lc
           JOIN velko_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
           JOIN velko_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
          WHERE (p_ordem IS NULL OR r.id_ordem_compra_gado = p_ordem)
            AND (p_especie IS NULL OR i.id_especie_gado = p_especie)
            AND (p_lote IS NULL OR lc.id_lote_abate = p_lote)) END
$$;

CREATE OR REPLACE FUNCTION velko_pec.pkg_lote_abate__encerrar_pesagem(p_lote numeric, p_empresa numeric DEFAULT NULL)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_lote numeric := velko_pec.required(p_lote, 'Lote de abate');
BEGIN
    -- Checked and closed in one step: a second station closing the same lot waits, then is refused.
    PERFORM 1 FROM velko_pec.lote_abate WHERE id_lote_abate = v_lote FOR UPDATE;
    IF velko_pec.checked_lot(v_lote, p_empresa) THEN
        RAISE EXCEPTION 'A pesagem do lote de abate % já está encerrada.', velko_sql.to_text(v_lote)
            USING ERRCODE = 'P0001';
    END IF;
    UPDATE velko_pec.lote_abate SET data_encerramento = velko_sql.sysdate(), usuario_encerramento = velko_sql.db_user()
     WHERE id_lote_abate = v_lote;
END $$;

CREATE OR REPLACE FUNCTION velko_pec.pkg_lote_abate__liberar_pesagem(p_lote numeric, p_empresa numeric DEFAULT NULL)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_lote numeric := velko_pec.required(p_lote, 'Lote de abate');
BEGIN
    PERFORM 1 FROM velko_pec.lote_abate WHERE id_lote_abate = v_lote FOR UPDATE;
    PERFORM velko_pec.checked_lot(v_lote, p_empresa);
    UPDATE velko_pec.lote_abate SET data_encerramento = NULL, usuario_encerramento = NULL
     WHERE id_lote_abate = v_lote;
    -- Prices were agreed on the closed weighing; a reopened lot is priced anew.
    DELETE FROM velko_pec.lote_abate_preco WHERE id_lote_abate = v_lote;
END $$;

-- ---------------------------------------------------------------- quartering
-- A carcass's four quarters (fore and hind of each half) into stock, once.
CREATE OR REPLACE FUNCTION velko_pcp.pkg_quarteio__gera_quarteio_pesagem_carcaca(p_carcaca numeric, p_x numeric DEFAULT NULL)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_carcaca numeric := velko_pec.required(p_carcaca, 'Carcaça');
    v_c velko_pec.carcaca_pesagem%ROWTYPE;
    v_shares numeric;
    v_parts integer;
    v_now timestamp(0) := velko_sql.sysdate();
    v_user text := velko_sql.db_user();
    v_half record;
    v_part record;
    v_left numeric;
    v_weight numeric;
    v_k integer;
BEGIN
    -- The carcass row stays locked to the end of the transaction: a second station quartering the
    -- same carcass waits here and then finds the quarters in stock.
    SELECT * INTO v_c FROM velko_pec.carcaca_pesagem WHERE id_carcaca_pesagem = v_carcaca FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Carcaça % não encontrada.', velko_sql.to_text(v_carcaca) USING ERRCODE = 'P0001';
    END IF;
    -- Entered once: a second generation finds the quarters in stock and leaves them.
    IF EXISTS (SELECT 1 FROM velko_pcp.quarteio_carcaca WHERE id_carcaca_pesagem = v_carcaca) THEN
        RETURN;
    END IF;
    SELECT count(*), sum(percentual) INTO v_parts, v_shares FROM velko_pcp.parte_quarteio;
    IF v_parts = 0 OR coalesce(v_shares, 0) <= 0 THEN
        RAISE EXCEPTION 'Partes do quarteio não cadastradas.' USING ERRCODE = 'P0001';
    END IF;
    FOR v_half IN SELECT * FROM (VALUES
            ('A', coalesce(v_c.peso1, 0), v_c.id_endereco_almoxarifado),
            ('B', coalesce(v_c.peso2, 0), coalesce(v_c.id_endereco_almoxarifado_b, v_c.id_endereco_almoxarifado)))
            AS h(banda, peso, endereco) LOOP
        v_left := v_half.peso;
        v_k := 0;
        FOR v_part IN SELECT parte, percentual FROM velko_pcp.parte_quarteio ORDER BY parte LOOP
            v_k := v_k + 1;
            -- The last part takes what the others left, so the quarters add up to the half.
            v_weight := CASE WHEN v_k = v_parts THEN round(v_left, 2)
                             ELSE round(v_half.peso * v_part.percentual / v_shares, 2) END;
            v_left := v_left - v_weight;
            INSERT INTO velko_pcp.quarteio_carcaca (id_carcaca_pesagem, banda, parte, id_lote_abate, peso,
                                                    id_endereco_almoxarifado, data_entrada, usuario)
            VALUES (v_carcaca, v_half.banda, v_part.parte, v_c.id_lote_abate, v_weight, v_half.endereco,
                    v_now, v_user)
            ON CONFLICT (id_carcaca_pesagem, banda, parte) DO NOTHING;
        END LOOP;
    END LOOP;
END $$;

-- Reversing what is not in stock changes nothing. The carcass row is locked as the entry locks it,
-- so that a reversal and an entry of one carcass take turns.
CREATE OR REPLACE FUNCTION velko_pcp.pkg_quarteio__estorna_quart_pesagem_carcaca(p_carcaca numeric, p_x numeric DEFAULT NULL)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_carcaca numeric := velko_pec.required(p_carcaca, 'Carcaça');
BEGIN
    PERFORM 1 FROM velko_pec.carcaca_pesagem WHERE id_carcaca_pesagem = v_carcaca FOR UPDATE;
    DELETE FROM velko_pcp.quarteio_carcaca WHERE id_carcaca_pesagem = v_carcaca;
END $$;

-- ---------------------------------------------------------------- accounting inconsistencies
-- Gathered anew each time, so that two calls do not list an error twice; the table lock makes two
-- stations gathering at once take turns (the second deletes what the first wrote).
CREATE OR REPLACE FUNCTION velko_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE sql VOLATILE AS $$
    LOCK TABLE velko_fis.inconsistencia_contabilizacao IN SHARE ROW EXCLUSIVE MODE;
    DELETE FROM velko_fis.inconsistencia_contabilizacao;
    INSERT INTO velko_fis.inconsistencia_contabilizacao
        (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM velko_fis.erro_contabilizacao WHERE coalesce(resolvido, 0) = 0
     ORDER BY data, id_erro_contabilizacao;
$$;

CREATE OR REPLACE FUNCTION velko_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE sql VOLATILE AS $$ DELETE FROM velko_fis.inconsistencia_contabilizacao; $$;
