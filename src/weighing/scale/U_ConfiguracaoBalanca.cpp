#include "weighing/scale/U_ConfiguracaoBalanca.h"

#include "platform/db/core/DbError.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/scale/ConexaoBalanca.h"
#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
    setWindowTitle(QStringLiteral("Balança da Estação"));
    bTestar = Panel_ToolBar->addButton(QStringLiteral("bTestar"), QStringLiteral("&Testar"),
                                       QStringLiteral("Conecta e mostra as leituras"),
                                       ui::standardGlyph(QStyle::SP_MediaPlay));
    bGravar = Panel_ToolBar->addButton(QStringLiteral("bGravar"), QStringLiteral("&Gravar"),
                                       QStringLiteral("Grava nesta estação"),
                                       ui::standardGlyph(QStyle::SP_DialogSaveButton));
    QWidget* area = clientArea();
    auto* colunas = new QHBoxLayout(area);
    auto* esquerda = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);

    auto* ligacao = new QGroupBox(QStringLiteral("Conexão"), area);
    auto* f1 = new QFormLayout(ligacao);
    RB_Serial = new QRadioButton(QStringLiteral("Porta serial"), ligacao);
    RB_Serial->setObjectName(QStringLiteral("RB_Serial"));
    RB_Tcp = new QRadioButton(QStringLiteral("Conversora serial-rede (TCP)"), ligacao);
    RB_Tcp->setObjectName(QStringLiteral("RB_Tcp"));
    f1->addRow(RB_Serial);
    CB_Porta = new QComboBox(ligacao);
    CB_Porta->setObjectName(QStringLiteral("CB_Porta"));
    CB_Porta->setEditable(true);
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        CB_Porta->addItem(p.systemLocation());
    f1->addRow(QStringLiteral("Dispositivo"), CB_Porta);
    CB_Velocidade = new QComboBox(ligacao);
    CB_Velocidade->setObjectName(QStringLiteral("CB_Velocidade"));
    CB_Velocidade->setEditable(true);
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        CB_Velocidade->addItem(QString::number(b));
    f1->addRow(QStringLiteral("Velocidade"), CB_Velocidade);
    ED_Quadro = new QLineEdit(ligacao);
    ED_Quadro->setObjectName(QStringLiteral("ED_Quadro"));
    ED_Quadro->setMaxLength(3);
    f1->addRow(QStringLiteral("Dados, paridade, parada"), ED_Quadro);
    f1->addRow(RB_Tcp);
    ED_Host = new QLineEdit(ligacao);
    ED_Host->setObjectName(QStringLiteral("ED_Host"));
    f1->addRow(QStringLiteral("Endereço"), ED_Host);
    SE_PortaTcp = new QSpinBox(ligacao);
    SE_PortaTcp->setObjectName(QStringLiteral("SE_PortaTcp"));
    SE_PortaTcp->setRange(1, 65535);
    f1->addRow(QStringLiteral("Porta"), SE_PortaTcp);
    esquerda->addWidget(ligacao);

    auto* leitura = new QGroupBox(QStringLiteral("Indicador e captura"), area);
    auto* f2 = new QFormLayout(leitura);
    CB_Formato = new QComboBox(leitura);
    CB_Formato->setObjectName(QStringLiteral("CB_Formato"));
    CB_Formato->addItem(QStringLiteral("Pedido SI (nível 0)"), QStringLiteral("sics"));
    CB_Formato->addItem(QStringLiteral("Saída contínua"), QStringLiteral("continuous"));
    CB_Formato->addItem(QStringLiteral("Linha (expressão regular)"), QStringLiteral("regex"));
    f2->addRow(QStringLiteral("Formato"), CB_Formato);
    ED_Padrao = new QLineEdit(leitura);
    ED_Padrao->setObjectName(QStringLiteral("ED_Padrao"));
    ED_Padrao->setToolTip(QStringLiteral("Grupos com nome: weight (obrigatório), unit e stable"));
    f2->addRow(QStringLiteral("Expressão"), ED_Padrao);
    SE_Leituras = new QSpinBox(leitura);
    SE_Leituras->setObjectName(QStringLiteral("SE_Leituras"));
    SE_Leituras->setRange(1, 100);
    f2->addRow(QStringLiteral("Leituras estáveis"), SE_Leituras);
    SE_TempoMs = new QSpinBox(leitura);
    SE_TempoMs->setObjectName(QStringLiteral("SE_TempoMs"));
    SE_TempoMs->setRange(0, 10000);
    SE_TempoMs->setSuffix(QStringLiteral(" ms"));
    f2->addRow(QStringLiteral("Tempo estável"), SE_TempoMs);
    SE_Minimo = new QDoubleSpinBox(leitura);
    SE_Minimo->setObjectName(QStringLiteral("SE_Minimo"));
    SE_Minimo->setRange(0, 1000);
    SE_Minimo->setSuffix(QStringLiteral(" kg"));
    f2->addRow(QStringLiteral("Peso mínimo"), SE_Minimo);
    SE_BandaZero = new QDoubleSpinBox(leitura);
    SE_BandaZero->setObjectName(QStringLiteral("SE_BandaZero"));
    SE_BandaZero->setRange(0, 100);
    SE_BandaZero->setSuffix(QStringLiteral(" kg"));
    // Kilograms with the decimal comma, as everywhere else on the weighing screens.
    for (QDoubleSpinBox* kg : {SE_Minimo, SE_BandaZero})
        kg->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    f2->addRow(QStringLiteral("Faixa do zero"), SE_BandaZero);
    esquerda->addWidget(leitura);

    auto* teste = new QGroupBox(QStringLiteral("Leituras do teste"), area);
    auto* v = new QVBoxLayout(teste);
    LB_Leituras = new QListWidget(teste);
    LB_Leituras->setObjectName(QStringLiteral("LB_Leituras"));
    v->addWidget(LB_Leituras);
    colunas->addWidget(teste, 1);

    connect(RB_Serial, &QRadioButton::toggled, this, [this]() { ajustaCampos(); });
    connect(CB_Formato, &QComboBox::currentIndexChanged, this, [this]() { ajustaCampos(); });
    connect(bTestar, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { bTestarClick(); }));
    connect(bGravar, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { bGravarClick(); }));

    pesagem::ConfiguracaoBalanca atual;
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

void TF_ConfiguracaoBalanca::mostra(const pesagem::ConfiguracaoBalanca& c) {
    pesagem::EnderecoBalanca e;
    try {
        e = c.endereco();
    } catch (const db::AppError&) {
        e = pesagem::EnderecoBalanca::le(QStringLiteral("serial:/dev/ttyUSB0"));
    }
    const bool serial = e.tipo == pesagem::EnderecoBalanca::Tipo::Serial;
    RB_Serial->setChecked(serial);
    RB_Tcp->setChecked(!serial);
    CB_Porta->setEditText(e.dispositivo);
    CB_Velocidade->setEditText(QString::number(e.baud));
    ED_Quadro->setText(QStringLiteral("%1%2%3").arg(e.bitsDados).arg(e.paridade).arg(e.bitsParada));
    ED_Host->setText(e.host);
    SE_PortaTcp->setValue(e.porta ? e.porta : 4001);
    const QString formato =
        c.formato.startsWith(QLatin1String("regex:")) ? QStringLiteral("regex") : c.formato;
    CB_Formato->setCurrentIndex(std::max(0, CB_Formato->findData(formato)));
    ED_Padrao->setText(c.formato.startsWith(QLatin1String("regex:")) ? c.formato.mid(6)
                                                                     : pesagem::padraoSimulador());
    SE_Leituras->setValue(c.captura.leituras);
    SE_TempoMs->setValue(c.captura.tempoMs);
    SE_Minimo->setValue(c.captura.minimoKg);
    SE_BandaZero->setValue(c.captura.bandaZeroKg);
    ajustaCampos();
}

void TF_ConfiguracaoBalanca::ajustaCampos() {
    const bool serial = RB_Serial->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(CB_Porta), static_cast<QWidget*>(CB_Velocidade),
                       static_cast<QWidget*>(ED_Quadro)})
        w->setEnabled(serial);
    ED_Host->setEnabled(!serial);
    SE_PortaTcp->setEnabled(!serial);
    ED_Padrao->setEnabled(CB_Formato->currentData().toString() == QLatin1String("regex"));
}

pesagem::ConfiguracaoBalanca TF_ConfiguracaoBalanca::configuracao() const {
    pesagem::ConfiguracaoBalanca c;
    c.conexao = RB_Serial->isChecked()
                    ? QStringLiteral("serial:%1,%2,%3")
                          .arg(CB_Porta->currentText().trimmed(), CB_Velocidade->currentText().trimmed(),
                               ED_Quadro->text().trimmed())
                    : QStringLiteral("tcp:%1:%2").arg(ED_Host->text().trimmed()).arg(SE_PortaTcp->value());
    c.formato = CB_Formato->currentData().toString();
    if (c.formato == QLatin1String("regex"))
        c.formato += QLatin1Char(':') + ED_Padrao->text();
    c.captura.leituras = SE_Leituras->value();
    c.captura.tempoMs = SE_TempoMs->value();
    c.captura.minimoKg = SE_Minimo->value();
    c.captura.bandaZeroKg = SE_BandaZero->value();
    c.endereco(); // refused here, naming what is wrong
    pesagem::criaLeitorBalanca(c.formato);
    return c;
}

void TF_ConfiguracaoBalanca::bTestarClick() {
    const pesagem::ConfiguracaoBalanca c = configuracao();
    m_teste.reset();
    LB_Leituras->clear();
    m_teste = std::make_unique<pesagem::ConexaoBalanca>(c.endereco(), pesagem::criaLeitorBalanca(c.formato));
    auto linha = [this](const QString& texto) {
        LB_Leituras->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + texto);
        while (LB_Leituras->count() > 200)
            delete LB_Leituras->takeItem(0);
        LB_Leituras->scrollToBottom();
    };
    connect(
        m_teste.get(), &pesagem::ConexaoBalanca::leitura, this, [linha](const pesagem::LeituraBalanca& l) {
            linha(QStringLiteral("%1 kg %2   [%3]")
                      .arg(QString::number(l.pesoKg, 'f', 2),
                           l.estavel ? QStringLiteral("estável") : QStringLiteral("em movimento"), l.texto));
        });
    connect(m_teste.get(), &pesagem::ConexaoBalanca::erroIndicador, this,
            [linha](const QString& erro) { linha(QStringLiteral("indicador: %1").arg(erro)); });
    pesagem::ConexaoBalanca* teste = m_teste.get();
    connect(teste, &pesagem::ConexaoBalanca::estadoMudou, this, [linha, teste]() {
        switch (teste->estado()) {
        case pesagem::ConexaoBalanca::Estado::Conectada:
            linha(QStringLiteral("conectada"));
            break;
        case pesagem::ConexaoBalanca::Estado::Perdida:
            linha(QStringLiteral("sem conexão: ") + teste->motivo());
            break;
        default:
            break;
        }
    });
    m_teste->inicia();
}

void TF_ConfiguracaoBalanca::bGravarClick() {
    configuracao().gravaNaEstacao();
    m_teste.reset();
    accept();
}

} // namespace velko
