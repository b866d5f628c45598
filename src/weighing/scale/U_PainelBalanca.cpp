/*
 * The strip of the weighing screen: a large weight, its stability, the connection state, three
 * text lines (next, captures, warning) and four tool buttons (pause, weigh again, undo, configure)
 * that are only created and labelled here. mostraPeso keeps the last weight, stability and
 * validity, so retranslateUi can draw them again in a new language. changeEvent translates again
 * on a language change and then emits idiomaMudou. Colours come from cor by Tom; widths are
 * reserved from the font so that changing texts do not move the layout.
 */
#include "weighing/scale/U_PainelBalanca.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velko {

namespace {

// Any other tone gives an empty style sheet, which brings back the default colour.
QString cor(TPainelBalanca::Tom tom) {
    switch (tom) {
    case TPainelBalanca::Tom::Bom:
        return QStringLiteral("color: #006400;");
    case TPainelBalanca::Tom::Alerta:
        return QStringLiteral("color: #b00000; font-weight: bold;");
    default:
        return QString();
    }
}

} // namespace

TPainelBalanca::TPainelBalanca(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PainelBalanca"));
    setFrameShape(QFrame::StyledPanel);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(6, 2, 6, 2);

    lbPeso = new QLabel(this);
    lbPeso->setObjectName(QStringLiteral("lbPeso"));
    QFont grande = lbPeso->font();
    grande.setPointSize(22);
    grande.setBold(true);
    lbPeso->setFont(grande);
    lbPeso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width of "888,88 kg" in the bold 22 pt font plus 8 px is reserved, so the label keeps
    // its width as the weight changes.
    lbPeso->setMinimumWidth(lbPeso->fontMetrics().horizontalAdvance(QStringLiteral("888,88 kg")) + 8);
    linha->addWidget(lbPeso);

    auto* estado = new QVBoxLayout;
    lbEstabilidade = new QLabel(this);
    lbEstabilidade->setObjectName(QStringLiteral("lbEstabilidade"));
    QFont medio = lbEstabilidade->font();
    medio.setPointSize(11);
    medio.setBold(true);
    lbEstabilidade->setFont(medio);
    lbConexao = new QLabel(this);
    lbConexao->setObjectName(QStringLiteral("lbConexao"));
    estado->addWidget(lbEstabilidade);
    estado->addWidget(lbConexao);
    linha->addLayout(estado);

    auto* proxima = new QVBoxLayout;
    lbProxima = new QLabel(this);
    lbProxima->setObjectName(QStringLiteral("lbProxima"));
    lbProxima->setFont(medio);
    lbCapturas = new QLabel(this);
    lbCapturas->setObjectName(QStringLiteral("lbCapturas"));
    lbAviso = new QLabel(this);
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setStyleSheet(cor(Tom::Alerta));
    proxima->addWidget(lbProxima);
    proxima->addWidget(lbCapturas);
    // A warning says why a weight was not captured: a line of its own, wrapped rather than cut.
    proxima->addWidget(lbAviso);
    lbAviso->setWordWrap(true);
    // Its line is kept while there is no warning, so that the list does not move when one comes.
    lbAviso->setMinimumHeight(lbAviso->fontMetrics().lineSpacing());
    linha->addLayout(proxima, 2);
    // Long texts (a connection's reason, a warning) take the room there is: the screen keeps its width.
    for (QLabel* l : {lbConexao, lbProxima, lbAviso}) {
        // With the Ignored policy the layout may give these labels less than their text needs; 60
        // px is the floor.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(60);
    }

    auto* botoes = new QGridLayout;
    botoes->setSpacing(2);
    auto botao = [this](const char* nome) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The buttons share the grid's width and keep a fixed height.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    bPausa = botao("bPausa");
    bPesarNovamente = botao("bPesarNovamente");
    bDesfazer = botao("bDesfazer");
    bConfigurar = botao("bConfigurar");
    botoes->addWidget(bPausa, 0, 0);
    botoes->addWidget(bPesarNovamente, 0, 1);
    botoes->addWidget(bDesfazer, 1, 0);
    botoes->addWidget(bConfigurar, 1, 1);
    linha->addLayout(botoes);
    retranslateUi();
}

void TPainelBalanca::retranslateUi() {
    bPausa->setText(tr("Pausar F9"));
    bPausa->setToolTip(tr("Pausa ou retoma a captura (F9)"));
    bPesarNovamente->setText(tr("De novo F10"));
    bPesarNovamente->setToolTip(tr("A próxima captura pesa de novo a meia-carcaça da célula atual (F10)"));
    bDesfazer->setText(tr("Desfazer F11"));
    bDesfazer->setToolTip(tr("Desfaz a última captura (F11)"));
    bConfigurar->setText(tr("Balança..."));
    bConfigurar->setToolTip(tr("Balança desta estação"));
    // Reserves room for the longer of the two stability words in the current language, so
    // switching between them moves nothing; it is measured again here because a translation
    // changes their lengths.
    lbEstabilidade->setMinimumWidth(
        std::max(lbEstabilidade->fontMetrics().horizontalAdvance(tr("EM MOVIMENTO")),
                 lbEstabilidade->fontMetrics().horizontalAdvance(tr("ESTÁVEL"))) +
        4);
    // Draws the stored weight again, so the stability word appears in the new language.
    mostraPeso(m_peso, m_estavel, m_valido);
}

void TPainelBalanca::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Emitted after the panel's own texts are updated.
        emit idiomaMudou();
    }
}

void TPainelBalanca::mostraPeso(const QString& peso, bool estavel, bool valido) {
    m_peso = peso;
    m_estavel = estavel;
    m_valido = valido;
    // An invalid reading shows dashes in place of the weight and no stability word.
    lbPeso->setText(valido ? peso : QStringLiteral("----,-- kg"));
    lbEstabilidade->setText(!valido ? QString() : estavel ? tr("ESTÁVEL") : tr("EM MOVIMENTO"));
    lbEstabilidade->setStyleSheet(estavel ? cor(Tom::Bom) : cor(Tom::Alerta));
}

void TPainelBalanca::reservaConexao(const QStringList& estados) {
    // Starts from the same 60 px floor the constructor sets and adds 4 px to each text, so one
    // call with every state the label can show reserves the widest of them.
    int largura = 60;
    for (const QString& e : estados)
        largura = std::max(largura, lbConexao->fontMetrics().horizontalAdvance(e) + 4);
    lbConexao->setMinimumWidth(largura);
}

void TPainelBalanca::mostraConexao(const QString& texto, Tom tom) {
    lbConexao->setText(texto);
    lbConexao->setStyleSheet(cor(tom));
}

} // namespace velko
