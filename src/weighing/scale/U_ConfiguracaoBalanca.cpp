/*
 * Dialog that edits the workstation's scale setting: the connection (serial device, speed and
 * frame, or TCP host and port), the indicator format with its regular expression, and the capture
 * rule's readings, time, minimum and zero band. The constructor builds the widgets, loads the
 * station's saved setting or a serial default, and shows it through mostra. configuracao turns the
 * screen back into a ConfiguracaoBalanca and throws when it does not parse. Testar opens a
 * ConexaoBalanca with what is on the screen and lists its readings, indicator errors and state
 * changes; Gravar saves, ends the test and closes.
 */
#include "weighing/scale/U_ConfiguracaoBalanca.h"

#include "platform/db/core/DbError.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/PesoExibido.h"
#include "weighing/scale/ConexaoBalanca.h"
#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace velko {

TF_ConfiguracaoBalanca::TF_ConfiguracaoBalanca(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ConfiguracaoBalanca"));
    // Buttons are created with empty text; retranslateUi fills in text and tooltips.
    bTestar = Panel_ToolBar->addButton(QStringLiteral("bTestar"), QString(), QString(),
                                       ui::standardGlyph(QStyle::SP_MediaPlay));
    bGravar = Panel_ToolBar->addButton(QStringLiteral("bGravar"), QString(), QString(),
                                       ui::standardGlyph(QStyle::SP_DialogSaveButton));
    QWidget* area = clientArea();
    auto* colunas = new QHBoxLayout(area);
    auto* esquerda = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    // Creates an empty, named label; its text comes from retranslateUi.
    const auto rotulo = [](const char* nome, QWidget* pai) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };

    GB_Conexao = new QGroupBox(area);
    GB_Conexao->setObjectName(QStringLiteral("GB_Conexao"));
    auto* f1 = new QFormLayout(GB_Conexao);
    RB_Serial = new QRadioButton(GB_Conexao);
    RB_Serial->setObjectName(QStringLiteral("RB_Serial"));
    RB_Tcp = new QRadioButton(GB_Conexao);
    RB_Tcp->setObjectName(QStringLiteral("RB_Tcp"));
    f1->addRow(RB_Serial);
    CB_Porta = new QComboBox(GB_Conexao);
    CB_Porta->setObjectName(QStringLiteral("CB_Porta"));
    CB_Porta->setEditable(true);
    // Lists the ports present now; the combo is editable so a device that is not present can still
    // be typed.
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        CB_Porta->addItem(p.systemLocation());
    Label_Dispositivo = rotulo("Label_Dispositivo", GB_Conexao);
    f1->addRow(Label_Dispositivo, CB_Porta);
    CB_Velocidade = new QComboBox(GB_Conexao);
    CB_Velocidade->setObjectName(QStringLiteral("CB_Velocidade"));
    CB_Velocidade->setEditable(true);
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        CB_Velocidade->addItem(QString::number(b));
    Label_Velocidade = rotulo("Label_Velocidade", GB_Conexao);
    f1->addRow(Label_Velocidade, CB_Velocidade);
    ED_Quadro = new QLineEdit(GB_Conexao);
    ED_Quadro->setObjectName(QStringLiteral("ED_Quadro"));
    // Three characters: data bits, parity and stop bits, as in 8N1.
    ED_Quadro->setMaxLength(3);
    Label_Quadro = rotulo("Label_Quadro", GB_Conexao);
    f1->addRow(Label_Quadro, ED_Quadro);
    f1->addRow(RB_Tcp);
    ED_Host = new QLineEdit(GB_Conexao);
    ED_Host->setObjectName(QStringLiteral("ED_Host"));
    Label_Host = rotulo("Label_Host", GB_Conexao);
    f1->addRow(Label_Host, ED_Host);
    SE_PortaTcp = new QSpinBox(GB_Conexao);
    SE_PortaTcp->setObjectName(QStringLiteral("SE_PortaTcp"));
    SE_PortaTcp->setRange(1, 65535);
    Label_PortaTcp = rotulo("Label_PortaTcp", GB_Conexao);
    f1->addRow(Label_PortaTcp, SE_PortaTcp);
    esquerda->addWidget(GB_Conexao);

    GB_Leitura = new QGroupBox(area);
    GB_Leitura->setObjectName(QStringLiteral("GB_Leitura"));
    auto* f2 = new QFormLayout(GB_Leitura);
    CB_Formato = new QComboBox(GB_Leitura);
    CB_Formato->setObjectName(QStringLiteral("CB_Formato"));
    for (const char* formato : {"sics", "continuous", "regex"})
        CB_Formato->addItem(QString(), QLatin1String(formato));
    Label_Formato = rotulo("Label_Formato", GB_Leitura);
    f2->addRow(Label_Formato, CB_Formato);
    ED_Padrao = new QLineEdit(GB_Leitura);
    ED_Padrao->setObjectName(QStringLiteral("ED_Padrao"));
    Label_Padrao = rotulo("Label_Padrao", GB_Leitura);
    f2->addRow(Label_Padrao, ED_Padrao);
    SE_Leituras = new QSpinBox(GB_Leitura);
    SE_Leituras->setObjectName(QStringLiteral("SE_Leituras"));
    SE_Leituras->setRange(1, 100);
    Label_Leituras = rotulo("Label_Leituras", GB_Leitura);
    f2->addRow(Label_Leituras, SE_Leituras);
    SE_TempoMs = new QSpinBox(GB_Leitura);
    SE_TempoMs->setObjectName(QStringLiteral("SE_TempoMs"));
    // With 0 the time condition of the capture rule is met as soon as the reading count is.
    SE_TempoMs->setRange(0, 10000);
    SE_TempoMs->setSuffix(QStringLiteral(" ms"));
    Label_TempoMs = rotulo("Label_TempoMs", GB_Leitura);
    f2->addRow(Label_TempoMs, SE_TempoMs);
    SE_Minimo = new QDoubleSpinBox(GB_Leitura);
    SE_Minimo->setObjectName(QStringLiteral("SE_Minimo"));
    SE_Minimo->setRange(0, 1000);
    SE_Minimo->setSuffix(QStringLiteral(" kg"));
    Label_Minimo = rotulo("Label_Minimo", GB_Leitura);
    f2->addRow(Label_Minimo, SE_Minimo);
    SE_BandaZero = new QDoubleSpinBox(GB_Leitura);
    SE_BandaZero->setObjectName(QStringLiteral("SE_BandaZero"));
    SE_BandaZero->setRange(0, 100);
    SE_BandaZero->setSuffix(QStringLiteral(" kg"));
    // Kilograms with the decimal comma, as everywhere else on the weighing screens.
    for (QDoubleSpinBox* kg : {SE_Minimo, SE_BandaZero})
        kg->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Label_BandaZero = rotulo("Label_BandaZero", GB_Leitura);
    f2->addRow(Label_BandaZero, SE_BandaZero);
    esquerda->addWidget(GB_Leitura);

    GB_Teste = new QGroupBox(area);
    GB_Teste->setObjectName(QStringLiteral("GB_Teste"));
    auto* v = new QVBoxLayout(GB_Teste);
    LB_Leituras = new QListWidget(GB_Teste);
    LB_Leituras->setObjectName(QStringLiteral("LB_Leituras"));
    v->addWidget(LB_Leituras);
    colunas->addWidget(GB_Teste, 1);
    // Called only after every widget it sets exists.
    retranslateUi();

    // Only RB_Serial is connected: both radios share GB_Conexao and are mutually exclusive, so
    // checking RB_Tcp also toggles RB_Serial.
    connect(RB_Serial, &QRadioButton::toggled, this, [this]() { ajustaCampos(); });
    connect(CB_Formato, &QComboBox::currentIndexChanged, this, [this]() { ajustaCampos(); });
    connect(bTestar, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { bTestarClick(); }));
    connect(bGravar, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { bGravarClick(); }));

    pesagem::ConfiguracaoBalanca atual;
    // The default shown when the station has no saved setting or it cannot be read.
    atual.conexao = QStringLiteral("serial:/dev/ttyUSB0,9600,8N1");
    try {
        if (auto c = pesagem::ConfiguracaoBalanca::daEstacao())
            atual = *c;
    } catch (const db::AppError&) {
        // A setting that cannot be read is shown as the defaults, to be typed again.
    }
    mostra(atual);
    resize(760, 430);
}

TF_ConfiguracaoBalanca::~TF_ConfiguracaoBalanca() = default;

void TF_ConfiguracaoBalanca::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Balança da Estação"));
    bTestar->setText(tr("&Testar"));
    bTestar->setToolTip(tr("Conecta e mostra as leituras"));
    bGravar->setText(tr("&Gravar"));
    bGravar->setToolTip(tr("Grava nesta estação"));
    GB_Conexao->setTitle(tr("Conexão"));
    RB_Serial->setText(tr("Porta serial"));
    RB_Tcp->setText(tr("Conversora serial-rede (TCP)"));
    Label_Dispositivo->setText(tr("Dispositivo"));
    Label_Velocidade->setText(tr("Velocidade"));
    Label_Quadro->setText(tr("Dados, paridade, parada"));
    Label_Host->setText(tr("Endereço"));
    Label_PortaTcp->setText(tr("Porta"));
    GB_Leitura->setTitle(tr("Indicador e captura"));
    CB_Formato->setItemText(0, tr("Pedido SI (nível 0)"));
    CB_Formato->setItemText(1, tr("Saída contínua"));
    CB_Formato->setItemText(2, tr("Linha (expressão regular)"));
    Label_Formato->setText(tr("Formato"));
    ED_Padrao->setToolTip(tr("Grupos com nome: weight (obrigatório), unit e stable"));
    Label_Padrao->setText(tr("Expressão"));
    Label_Leituras->setText(tr("Leituras estáveis"));
    Label_TempoMs->setText(tr("Tempo estável"));
    Label_Minimo->setText(tr("Peso mínimo"));
    Label_BandaZero->setText(tr("Faixa do zero"));
    GB_Teste->setTitle(tr("Leituras do teste"));
}

void TF_ConfiguracaoBalanca::mostra(const pesagem::ConfiguracaoBalanca& c) {
    pesagem::EnderecoBalanca e;
    try {
        // endereco throws on a connection string it cannot parse; a serial default is shown
        // instead.
        e = c.endereco();
    } catch (const db::AppError&) {
        e = pesagem::EnderecoBalanca::le(QStringLiteral("serial:/dev/ttyUSB0"));
    }
    const bool serial = e.tipo == pesagem::EnderecoBalanca::Tipo::Serial;
    RB_Serial->setChecked(serial);
    RB_Tcp->setChecked(!serial);
    CB_Porta->setEditText(e.dispositivo);
    CB_Velocidade->setEditText(QString::number(e.baud));
    // The three frame parts are joined back into the single frame field, the form configuracao
    // passes on unchanged.
    ED_Quadro->setText(QStringLiteral("%1%2%3").arg(e.bitsDados).arg(e.paridade).arg(e.bitsParada));
    ED_Host->setText(e.host);
    // A port of 0 shows 4001, so the TCP field always holds a usable value.
    SE_PortaTcp->setValue(e.porta ? e.porta : 4001);
    const QString formato =
        c.formato.startsWith(QLatin1String("regex:")) ? QStringLiteral("regex") : c.formato;
    CB_Formato->setCurrentIndex(std::max(0, CB_Formato->findData(formato)));
    // Six characters is the length of "regex:"; for other formats the simulator's expression is
    // shown as a starting point.
    ED_Padrao->setText(c.formato.startsWith(QLatin1String("regex:")) ? c.formato.mid(6)
                                                                     : pesagem::padraoSimulador());
    SE_Leituras->setValue(c.captura.leituras);
    SE_TempoMs->setValue(c.captura.tempoMs);
    SE_Minimo->setValue(c.captura.minimoKg);
    SE_BandaZero->setValue(c.captura.bandaZeroKg);
    // Needed because setChecked emits toggled only when the state changes: when RB_Serial stays
    // unchecked and RB_Tcp is checked, no signal reaches ajustaCampos.
    ajustaCampos();
}

void TF_ConfiguracaoBalanca::ajustaCampos() {
    const bool serial = RB_Serial->isChecked();
    // The casts give the braced list one element type, as std::initializer_list requires.
    for (QWidget* w : {static_cast<QWidget*>(CB_Porta), static_cast<QWidget*>(CB_Velocidade),
                       static_cast<QWidget*>(ED_Quadro)})
        w->setEnabled(serial);
    ED_Host->setEnabled(!serial);
    SE_PortaTcp->setEnabled(!serial);
    ED_Padrao->setEnabled(CB_Formato->currentData().toString() == QLatin1String("regex"));
}

pesagem::ConfiguracaoBalanca TF_ConfiguracaoBalanca::configuracao() const {
    pesagem::ConfiguracaoBalanca c;
    // Gives for instance "serial:/dev/ttyUSB0,9600,8N1" or "tcp:<host>:4001".
    c.conexao = RB_Serial->isChecked()
                    ? QStringLiteral("serial:%1,%2,%3")
                          .arg(CB_Porta->currentText().trimmed(), CB_Velocidade->currentText().trimmed(),
                               ED_Quadro->text().trimmed())
                    : QStringLiteral("tcp:%1:%2").arg(ED_Host->text().trimmed()).arg(SE_PortaTcp->value());
    c.formato = CB_Formato->currentData().toString();
    // Stored as "regex:" followed by the expression, the form mostra splits apart again.
    if (c.formato == QLatin1String("regex"))
        c.formato += QLatin1Char(':') + ED_Padrao->text();
    c.captura.leituras = SE_Leituras->value();
    c.captura.tempoMs = SE_TempoMs->value();
    c.captura.minimoKg = SE_Minimo->value();
    c.captura.bandaZeroKg = SE_BandaZero->value();
    c.endereco(); // refused here, naming what is wrong
    // The reader is built only to check the format and is discarded at once.
    pesagem::criaLeitorBalanca(c.formato);
    return c;
}

void TF_ConfiguracaoBalanca::bTestarClick() {
    const pesagem::ConfiguracaoBalanca c = configuracao();
    // configuracao runs first, so a screen that does not parse leaves the previous test running;
    // otherwise the previous connection is destroyed before the new one is created on what may be
    // the same device.
    m_teste.reset();
    LB_Leituras->clear();
    m_teste = std::make_unique<pesagem::ConexaoBalanca>(c.endereco(), pesagem::criaLeitorBalanca(c.formato));
    auto linha = [this](const QString& texto) {
        LB_Leituras->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + texto);
        // Keeps the last 200 lines; takeItem hands over the item, so it is deleted here.
        while (LB_Leituras->count() > 200)
            delete LB_Leituras->takeItem(0);
        LB_Leituras->scrollToBottom();
    };
    connect(
        m_teste.get(), &pesagem::ConexaoBalanca::leitura, this, [linha](const pesagem::LeituraBalanca& l) {
            linha(QStringLiteral("%1 kg %2   [%3]")
                      .arg(pesoExibido(l.pesoKg), l.estavel ? tr("estável") : tr("em movimento"), l.texto));
        });
    connect(m_teste.get(), &pesagem::ConexaoBalanca::erroIndicador, this,
            [linha](const QString& erro) { linha(tr("indicador: %1").arg(erro)); });
    // The raw pointer lets the lambda query state and reason; Qt drops the connection when the
    // sender is destroyed, so the lambda never outlives it.
    pesagem::ConexaoBalanca* teste = m_teste.get();
    connect(teste, &pesagem::ConexaoBalanca::estadoMudou, this, [linha, teste]() {
        switch (teste->estado()) {
        case pesagem::ConexaoBalanca::Estado::Conectada:
            linha(tr("conectada"));
            break;
        case pesagem::ConexaoBalanca::Estado::Perdida:
            linha(tr("sem conexão: %1").arg(teste->motivo()));
            break;
        default:
            break;
        }
    });
    // Started only after every signal is connected, so no early reading or state change is missed.
    m_teste->inicia();
}

void TF_ConfiguracaoBalanca::bGravarClick() {
    // If configuracao or gravaNaEstacao throws, the test keeps running and the dialog stays open.
    configuracao().gravaNaEstacao();
    m_teste.reset();
    accept();
}

} // namespace velko
