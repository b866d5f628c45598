// The indicator readers on what indicators send: stable and moving readings, their errors, units,
// checksums, lines cut anywhere, and garbage, which is counted and never taken as a weight.
#include "platform/db/core/DbError.h"
#include "weighing/scale/EnderecoBalanca.h"
#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/LeitorContinuo.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <QtTest>

using velko::pesagem::EventoBalanca;
using Tipo = velko::pesagem::EventoBalanca::Tipo;

// Registering the enum as a metatype lets Tipo be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(velko::pesagem::EventoBalanca::Tipo)

class tst_LeitorBalanca : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void piecesOfAnySize_data();
    void piecesOfAnySize();
    void checksumLearnt();
    void refusedFormats_data();
    void refusedFormats();
    void addresses_data();
    void addresses();
};

namespace {

// Builds one continuous frame: byte 0x02, the two status bytes a and b, a space, the six-digit
// weight, six zero digits and a carriage return. That is 17 bytes, or 18 with the checksum. The
// weight text is assumed to be exactly six characters, because lines() tells the two sizes apart
// by length.
QByteArray frame(char a, char b, const char* weight, bool checksum) {
    QByteArray q;
    q += char(0x02);
    q += a;
    q += b;
    q += char(0x20);
    q += weight;
    q += "000000\r";
    if (checksum) {
        // The checksum is chosen so that the sum of every byte, the checksum included, is a
        // multiple of 128. For example, if the low seven bits of the sum are 0x05, the checksum is
        // 0x7B, and 0x05 + 0x7B = 0x80. A sum whose low bits are zero gives a checksum of 0.
        unsigned sum = 0;
        for (const char c : q)
            sum += static_cast<unsigned char>(c);
        q += char((0x80 - (sum & 0x7F)) & 0x7F);
    }
    return q;
}

} // namespace

void tst_LeitorBalanca::lines_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<double>("kg");
    QTest::addColumn<bool>("stable");

    // The rows that test the regex reader use the pattern the simulator's own output is meant to
    // match, written after a "regex:" prefix.
    const QString regex = velko::pesagem::padraoSimulador();
    QTest::newRow("sics stable") << "sics" << QByteArray("S S     131.20 kg\r\n") << Tipo::Leitura << 131.2
                                 << true;
    QTest::newRow("sics moving") << "sics" << QByteArray("S D      64.10 kg\r\n") << Tipo::Leitura << 64.1
                                 << false;
    // 131200 g must come out as 131.2 kg, and 100 lb below as 45.359237 kg (the international
    // pound). The reader converts every unit to kilograms.
    QTest::newRow("sics grams") << "sics" << QByteArray("S S   131200 g\r\n") << Tipo::Leitura << 131.2
                                << true;
    QTest::newRow("sics pounds") << "sics" << QByteArray("S S     100.00 lb\r\n") << Tipo::Leitura
                                 << 45.359237 << true;
    QTest::newRow("sics negative") << "sics" << QByteArray("S S      -0.40 kg\r\n") << Tipo::Leitura << -0.4
                                   << true;
    QTest::newRow("sics busy") << "sics" << QByteArray("S I\r\n") << Tipo::Erro << 0.0 << false;
    QTest::newRow("sics overload") << "sics" << QByteArray("S +\r\n") << Tipo::Erro << 0.0 << false;
    QTest::newRow("sics underload") << "sics" << QByteArray("S -\r\n") << Tipo::Erro << 0.0 << false;
    // Error replies come as Erro events with a non-empty message, and the weight column is not
    // checked for them.
    QTest::newRow("sics syntax error") << "sics" << QByteArray("ES\r\n") << Tipo::Erro << 0.0 << false;
    QTest::newRow("sics transmission error") << "sics" << QByteArray("ET\r\n") << Tipo::Erro << 0.0 << false;
    QTest::newRow("sics logical error") << "sics" << QByteArray("EL\r\n") << Tipo::Erro << 0.0 << false;
    // A unit the reader does not know, a malformed number and an infinite value are each refused
    // as Invalida rather than read as a weight.
    QTest::newRow("sics unknown unit")
        << "sics" << QByteArray("S S 131.20 oz\r\n") << Tipo::Invalida << 0.0 << false;
    QTest::newRow("sics garbage") << "sics" << QByteArray("#@!\x7f 12,,3\r\n") << Tipo::Invalida << 0.0
                                  << false;
    QTest::newRow("sics not a number")
        << "sics" << QByteArray("S S 1a1.20 kg\r\n") << Tipo::Invalida << 0.0 << false;
    QTest::newRow("sics infinite") << "sics" << QByteArray("S S inf kg\r\n") << Tipo::Invalida << 0.0
                                   << false;

    QTest::newRow("continuous stable, two decimals")
        << "continuous" << frame(0x24, 0x30, "013120", false) << Tipo::Leitura << 131.2 << true;
    QTest::newRow("continuous in motion")
        << "continuous" << frame(0x24, 0x38, "006410", false) << Tipo::Leitura << 64.1 << false;
    QTest::newRow("continuous one decimal")
        << "continuous" << frame(0x23, 0x30, "001312", false) << Tipo::Leitura << 131.2 << true;
    QTest::newRow("continuous units ×10")
        << "continuous" << frame(0x21, 0x30, "000013", false) << Tipo::Leitura << 130.0 << true;
    // The same digits with a different second status byte must give a negative net weight:
    // "000040" at two decimals becomes -0.40.
    QTest::newRow("continuous negative net")
        << "continuous" << frame(0x24, 0x33, "000040", false) << Tipo::Leitura << -0.4 << true;
    QTest::newRow("continuous pounds")
        << "continuous" << frame(0x22, 0x20, "000100", false) << Tipo::Leitura << 45.359237 << true;
    // An all-nines weight with this status pair is reported as an Erro, not as a reading.
    QTest::newRow("continuous out of range")
        << "continuous" << frame(0x24, 0x34, "999999", false) << Tipo::Erro << 0.0 << false;
    QTest::newRow("continuous with checksum")
        << "continuous" << frame(0x24, 0x30, "013120", true) << Tipo::Leitura << 131.2 << true;
    // Flipping the lowest bit of the checksum byte makes the byte sum no longer a multiple of 128,
    // so the frame must be refused as Invalida.
    QByteArray bad = frame(0x24, 0x30, "013120", true);
    bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 0x01);
    QTest::newRow("continuous wrong checksum") << "continuous" << bad << Tipo::Invalida << 0.0 << false;
    QTest::newRow("continuous letters in the weight")
        << "continuous" << frame(0x24, 0x30, "01X120", false) << Tipo::Invalida << 0.0 << false;
    // The 12-byte garbage line is not 18 bytes long, so the byte appended in lines() comes from a
    // frame without a checksum.
    QTest::newRow("continuous garbage")
        << "continuous" << QByteArray("hello scale\r") << Tipo::Invalida << 0.0 << false;

    QTest::newRow("regex stable") << "regex:" + regex << QByteArray("STABLE 131.20 kg\n") << Tipo::Leitura
                                  << 131.2 << true;
    QTest::newRow("regex moving") << "regex:" + regex << QByteArray("MOTION 64.10 kg\n") << Tipo::Leitura
                                  << 64.1 << false;
    // A decimal comma is accepted as well as a point.
    QTest::newRow("regex decimal comma")
        << "regex:" + regex << QByteArray("STABLE 131,20 kg\n") << Tipo::Leitura << 131.2 << true;
    QTest::newRow("regex grams") << "regex:" + regex << QByteArray("STABLE 500 g\n") << Tipo::Leitura << 0.5
                                 << true;
    QTest::newRow("regex no match") << "regex:" + regex << QByteArray("WEIGHT? 131.20\n") << Tipo::Invalida
                                    << 0.0 << false;
    // This pattern has only a weight group, so the reading must count as stable. Because $ follows
    // the digits directly, the line ending has to be stripped before the pattern is applied.
    QTest::newRow("regex without a stability group")
        << QStringLiteral("regex:^W(?<weight>\\d+\\.\\d+)$") << QByteArray("W131.20\r\n") << Tipo::Leitura
        << 131.2 << true;
}

// Each line (and the line after a garbage line) is read on its own; nothing before it matters.
void tst_LeitorBalanca::lines() {
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(Tipo, tipo);
    QFETCH(double, kg);
    QFETCH(bool, stable);
    auto reader = velko::pesagem::criaLeitorBalanca(format);
    // A continuous frame is complete once the next byte shows whether a checksum follows.
    const bool continuous = format == QLatin1String("continuous");
    // The next frame carries a checksum only when the frame under test is 18 bytes long, that is,
    // when it has one too. For the other formats next is empty and nothing is appended.
    const QByteArray next = continuous ? frame(0x24, 0x30, "000000", bytes.size() == 18) : QByteArray();
    const auto events = reader->recebe(bytes + next.left(1));
    // Exactly one event is expected per line, so garbage too must yield one Invalida event and not
    // be dropped silently.
    QCOMPARE(int(events.size()), 1);
    const EventoBalanca& e = events[0];
    QCOMPARE(e.tipo, tipo);
    if (tipo == Tipo::Leitura) {
        // A tolerance is used because unit conversion and decimal scaling are floating-point
        // arithmetic. On failure the message prints the weight that was actually read.
        QVERIFY2(qAbs(e.leitura.pesoKg - kg) < 1e-9, qPrintable(QString::number(e.leitura.pesoKg)));
        QCOMPARE(e.leitura.estavel, stable);
        // Every reading must keep a non-empty text.
        QVERIFY(!e.leitura.texto.isEmpty());
    }
    if (tipo == Tipo::Erro)
        QVERIFY(!e.erro.isEmpty());
}

void tst_LeitorBalanca::piecesOfAnySize_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("sics") << "sics";
    QTest::newRow("continuous") << "continuous";
    QTest::newRow("regex") << "regex";
}

// The simulator's stream, with garbage among the readings, cut into pieces of one to seven bytes,
// reads as the same readings as in one piece.
void tst_LeitorBalanca::piecesOfAnySize() {
    QFETCH(QString, format);
    velko::pesagem::SimuladorBalanca::Opcoes o;
    o.formato = format;
    o.pesos = {131.2, 129.8};
    // lixoCada is set so that garbage lines appear among the readings. They are counted apart from
    // the weights below.
    o.lixoCada = 7;
    velko::pesagem::SimuladorBalanca sim(o);
    QByteArray stream;
    QList<double> sent;
    int garbage = 0;
    for (int i = 0; i < 80; ++i) {
        const auto l = sim.proxima();
        stream += sim.codifica(l);
        if (l.lixo)
            ++garbage;
        else
            sent << l.kg;
    }
    const QString formato =
        format == QLatin1String("regex") ? "regex:" + velko::pesagem::padraoSimulador() : format;
    auto reader = velko::pesagem::criaLeitorBalanca(formato);
    // One more byte is appended, the first byte of a frame, so the last continuous frame is
    // complete. The counts compared below require the other readers to yield no event for this
    // unfinished byte.
    stream += velko::pesagem::LeitorContinuo::quadro(0, true, false, 0, true).left(1);
    QList<double> read;
    int invalid = 0;
    // Piece sizes cycle 1, 2, …, 7, 1, …, so the cuts fall at offsets 1, 3, 6, 10, 15, 21, 28, 29
    // and so on, landing at varied positions inside lines. mid() shortens the last piece.
    for (qsizetype at = 0, step = 1; at < stream.size(); at += step, step = step % 7 + 1)
        for (const EventoBalanca& e : reader->recebe(stream.mid(at, step))) {
            if (e.tipo == Tipo::Leitura)
                read << e.leitura.pesoKg;
            else
                ++invalid;
        }
    // The weights must match in value and in order. No line may be split into two readings or
    // merged with another.
    QCOMPARE(read, sent);
    // Every event that is not a reading is counted, so each garbage line must give exactly one
    // such event and no real reading may turn into one.
    QCOMPARE(invalid, garbage);
    // The simulator's first pass uses the first weight in o.pesos.
    QVERIFY(sim.pesosDosPasses().startsWith(131.2));
}

// Frames without a checksum are read as such, frames with one are checked.
void tst_LeitorBalanca::checksumLearnt() {
    auto plain = velko::pesagem::criaLeitorBalanca(QStringLiteral("continuous"));
    const QByteArray p = frame(0x24, 0x30, "013120", false);
    // Two whole frames plus one byte give two events. The third frame is still open and yields
    // nothing yet.
    QCOMPARE(int(plain->recebe(p + p + p.left(1)).size()), 2);
    // A separate reader is used so that nothing read from the plain frames carries over to the
    // checked ones.
    auto checked = velko::pesagem::criaLeitorBalanca(QStringLiteral("continuous"));
    const QByteArray c = frame(0x24, 0x30, "013120", true);
    const auto events = checked->recebe(c + c + c.left(1));
    QCOMPARE(int(events.size()), 2);
    // The second frame must still read as a reading. That shows the first frame's checksum byte
    // was consumed with it and not taken as part of the next frame.
    QCOMPARE(events[1].tipo, Tipo::Leitura);
}

void tst_LeitorBalanca::refusedFormats_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("unknown") << "ascii";
    // An unclosed bracket makes the pattern fail to compile.
    QTest::newRow("pattern that does not compile") << "regex:(?<weight>[0-9";
    // The pattern compiles, but it has no group named weight.
    QTest::newRow("pattern without weight") << "regex:^(?<peso>\\d+)$";
}

void tst_LeitorBalanca::refusedFormats() {
    QFETCH(QString, format);
    // Bad formats are refused with AppError as soon as the reader is created, not at the first
    // read.
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError, velko::pesagem::criaLeitorBalanca(format));
}

void tst_LeitorBalanca::addresses_data() {
    QTest::addColumn<QString>("text");
    // texto() is expected to give back the normalised form, with defaults filled in and case
    // fixed.
    QTest::addColumn<QString>("normal"); // empty: refused
    QTest::newRow("tcp") << "tcp:10.0.0.7:4001"
                         << "tcp:10.0.0.7:4001";
    // A serial address with only a device gains 9600 baud and 8N1, and one with only a baud rate
    // gains 8N1.
    QTest::newRow("serial, defaults") << "serial:/dev/ttyUSB0"
                                      << "serial:/dev/ttyUSB0,9600,8N1";
    QTest::newRow("serial, baud") << "serial:/dev/ttyS1,19200"
                                  << "serial:/dev/ttyS1,19200,8N1";
    // The frame letter is upper-cased: 7e2 becomes 7E2.
    QTest::newRow("serial, frame") << "serial:/dev/ttyS1,4800,7e2"
                                   << "serial:/dev/ttyS1,4800,7E2";
    QTest::newRow("tcp without port") << "tcp:scale"
                                      << "";
    // A port must be in the range 1–65535, so 0 and 70000 are both refused.
    QTest::newRow("tcp port 0") << "tcp:scale:0"
                                << "";
    QTest::newRow("tcp port too high") << "tcp:scale:70000"
                                       << "";
    QTest::newRow("serial without device") << "serial:"
                                           << "";
    // Nine data bits make the frame invalid.
    QTest::newRow("serial bad frame") << "serial:/dev/ttyS0,9600,9N1"
                                      << "";
    QTest::newRow("unknown kind") << "udp:scale:1"
                                  << "";
}

void tst_LeitorBalanca::addresses() {
    QFETCH(QString, text);
    QFETCH(QString, normal);
    // An empty normal form marks a row where reading the address must throw.
    if (normal.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(velko::db::AppError, velko::pesagem::EnderecoBalanca::le(text));
        return;
    }
    QCOMPARE(velko::pesagem::EnderecoBalanca::le(text).texto(), normal);
}

QTEST_GUILESS_MAIN(tst_LeitorBalanca)
#include "tst_LeitorBalanca.moc"
