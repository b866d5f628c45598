#include "weighing/U_CarcacaPesagem.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/DbText.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/FocusBack.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/AcoesLote.h"
#include "weighing/ConferenciaEndereco.h"
#include "weighing/ConfiguracaoEstacao.h"
#include "weighing/ConflitoCarcaca.h"
#include "weighing/EncerramentoStatements.h"
#include "weighing/EnderecoStatements.h"
#include "weighing/PesagemStatements.h"
#include "weighing/PesoCellDelegate.h"
#include "weighing/SaldoLote.h"
#include "weighing/U_CarcacaPesagemConfigurar.h"
#include "weighing/U_CarcacaPesagemDetalhe.h"
#include "weighing/U_CarcacaPesagemGerar.h"
#include "weighing/U_CarcacaPesagemImportarArquivo.h"
#include "weighing/U_DemonstrativoProdutor.h"
#include "weighing/U_EtiquetaCarcaca.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"
#include "weighing/U_ResumoLote.h"
#include "weighing/import/GravacaoPesagem.h"
#include "weighing/import/ValoresArquivo.h"
#include "weighing/scale/CapturaPesagem.h"
#include "weighing/scale/ConfiguracaoBalanca.h"
#include "weighing/scale/U_ConfiguracaoBalanca.h"
#include "weighing/scale/U_PainelBalanca.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace velko {

constinit QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

namespace {

const QString kWeightFormat = QStringLiteral("##,###,##0.00");

const QString kDateMask = QStringLiteral("99/99/9999");
const QString kDateTimeMask = QStringLiteral("99/99/9999 99:99:99");

// Columns of the list by position; the companion screens count on the positions.
enum Column {
    ColEspecie = 0,
    ColCarcaca1 = 1,
    ColPeso1 = 2,
    ColCarcaca2 = 3,
    ColPeso2 = 4,
    ColTotal = 5,
    ColTipificacao = 6,
    ColDestinoB = 7,
    ColQualidade = 8,
    ColClassificacao = 9,
};

// Column titles in the active language.
QString titulo(const char* title) {
    return QCoreApplication::translate("velko::TF_CarcacaPesagem", title);
}

// Width of a column that shows at most `sample`, or its title when that is wider.
int widthFor(const QFontMetrics& metrics, const char* title, const char* sample) {
    return std::max(metrics.horizontalAdvance(titulo(title)),
                    metrics.horizontalAdvance(QString::fromUtf8(sample))) +
           10;
}

ui::GridColumn column(const char* field, const char* title, bool editable = false) {
    ui::GridColumn c;
    c.fieldName = QLatin1String(field);
    c.title = titulo(title);
    c.titleAlignment = Qt::AlignCenter;
    c.readOnly = !editable;
    return c;
}

// The column names of the module's searches (lot, species, destination, typification, quality,
// occurrence, address, supplier), which the search dialog titles in the active language.
[[maybe_unused]] const char* const kTitulosPesquisa[] = {
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Número"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Ordem Compra"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Lote"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Sequência"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Cabeças"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Pecuarista"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Código"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Descrição"),
    QT_TRANSLATE_NOOP("velko::TF_PesquisaGlobal5", "Razão Social"),
};

// The list's columns, in the order of Column.
const struct ColunaLista {
    const char* field;
    const char* title;
    bool editable;
} kColunas[] = {
    {"DESCRICAO_ESPECIE", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Gênero"), false},
    {"CARCACA1", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Número"), false},
    {"PESO1", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Peso1"), true},
    {"CARCACA2", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Número"), false},
    {"PESO2", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Peso2"), true},
    {"TOTAL", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Total"), false},
    {"DESCRICAO_TIPIFICACAO", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Destino"), false},
    {"DESCRICAO_DESTINO_B", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Destino B"), false},
    {"DESCRICAO_QUALIDADE", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Qualidade"), false},
    {"DESCRICAO_CLASSIFICACAO", QT_TRANSLATE_NOOP("velko::TF_CarcacaPesagem", "Classificação"), false},
};

QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* maskedEdit(const QString& mask, const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setInputMask(mask);
    QString sample = mask;
    sample.replace(QLatin1Char('9'), QLatin1Char('0'));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(sample) + 16);
    return e;
}

// Runs a handler when its field loses the focus to another control of the window.
class ExitFilter final : public QObject {
public:
    ExitFilter(QWidget* field, std::function<void()> onExit)
        : QObject(field), m_field(field), m_onExit(std::move(onExit)) {
        field->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_field && event->type() == QEvent::FocusOut)
            if (auto* focus = static_cast<QFocusEvent*>(event);
                focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
                ui::runGuarded(m_onExit);
        return false;
    }

private:
    QWidget* m_field;
    std::function<void()> m_onExit;
};

} // namespace

TF_CarcacaPesagem::TF_CarcacaPesagem(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_CarcacaPesagem"));
    setWindowTitle(tr("Carcaça Pesagem"));
    resize(877, 558);

    // Toolbar: new and change stay hidden; the screen's own buttons follow the exit button.
    B_Novo->setVisible(false);
    B_Altera->setVisible(false);
    B_Altera->setEnabled(false);
    B_Filtro->setVisible(false);
    B_Print->setVisible(false);
    auto* bar = Panel_ToolBar;
    SpeedButton3 = bar->addButton(QStringLiteral("SpeedButton3"), {}, {},
                                  ui::standardGlyph(QStyle::SP_DialogApplyButton));
    bGerarCarcacas = bar->addButton(QStringLiteral("bGerarCarcacas"), {}, {},
                                    ui::standardGlyph(QStyle::SP_FileDialogNewFolder));
    bImportarCarcaca =
        bar->addButton(QStringLiteral("bImportarCarcaca"), {}, {}, ui::standardGlyph(QStyle::SP_ArrowDown));
    bConfigurarImportacao = bar->addButton(QStringLiteral("bConfigurarImportacao"), {}, {},
                                           ui::standardGlyph(QStyle::SP_FileDialogInfoView));
    bResumoLote = bar->addButton(QStringLiteral("bResumoLote"), {}, {},
                                 ui::standardGlyph(QStyle::SP_FileDialogDetailedView));
    bDemonstrativoProdutor = bar->addButton(QStringLiteral("bDemonstrativoProdutor"), {}, {},
                                            ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    // Labels are printed from the list: its context menu, or their keys from anywhere on the screen.
    PopupMenu1->addSeparator();
    mnEtiquetaCarcaca = PopupMenu1->addAction(QString());
    mnEtiquetaCarcaca->setObjectName(QStringLiteral("mnEtiquetaCarcaca"));
    mnEtiquetaCarcaca->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnEtiquetasLote = PopupMenu1->addAction(QString());
    mnEtiquetasLote->setObjectName(QStringLiteral("mnEtiquetasLote"));
    mnEtiquetasLote->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    addAction(mnEtiquetaCarcaca);
    addAction(mnEtiquetasLote);
    mnConfigurarBalanca = PopupMenu1->addAction(QString());
    mnConfigurarBalanca->setObjectName(QStringLiteral("mnConfigurarBalanca"));
    SpeedButton3->setEnabled(false);
    bResumoLote->setEnabled(false);
    bDemonstrativoProdutor->setEnabled(false);
    mnEtiquetaCarcaca->setEnabled(false);
    mnEtiquetasLote->setEnabled(false);

    buildQueries();

    auto* client = clientArea();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* header = new QWidget(client);
    header->setObjectName(QStringLiteral("Panel_Cabecalho"));
    buildHeader(header);
    layout->addWidget(header);
    iniciaBalanca(layout);

    DBGrid1 = new ui::DbGrid(client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(MainTable);
    std::vector<ui::GridColumn> colunas;
    for (const ColunaLista& c : kColunas)
        colunas.push_back(column(c.field, c.title, c.editable));
    DBGrid1->setColumns(colunas);
    DBGrid1->setEnterMovesColumn(true); // Enter acts as Tab in the list
    auto* pesos = new PesoCellDelegate(DBGrid1);
    DBGrid1->setItemDelegateForColumn(ColPeso1, pesos);
    DBGrid1->setItemDelegateForColumn(ColPeso2, pesos);
    // The weights of a carcass read from a scale file stay as the scale wrote them; those of the
    // carcasses generated in the same lot stay correctable.
    DBGrid1->queryModel()->setCellLocked([this](int row, int column) {
        if (column != ColPeso1 && column != ColPeso2)
            return false;
        const db::Field* importada = MainTable->findField(QStringLiteral("IMPORTADA"));
        return importada && MainTable->valueAt(row, importada->index()).toDouble() > 0;
    });
    ajustaColunas();
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            ui::guarded(this, [this](int c) { CliqueTitulo(DBGrid1, c); }));
    layout->addWidget(DBGrid1, 1);
    Grid = DBGrid1;
    // The status line: shown while the server (or the database file) cannot be reached.
    Label_Conexao = new QLabel(client);
    Label_Conexao->setObjectName(QStringLiteral("Label_Conexao"));
    Label_Conexao->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    Label_Conexao->hide();
    layout->addWidget(Label_Conexao);
    connect(&sharedConnection(), &db::Connection::reachableChanged, this,
            [this](bool alcancavel) { mostraConexao(alcancavel); });

    connect(B_Novo, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_NovoClick(B_Novo); }));
    // Change is reached from the list itself: Alt+Enter on a row, or a double click off the weights
    // (those take the correction in place). A closed lot's row answers why it does not open.
    AlteraSemBotao = true;
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guarded(this, [this](const QModelIndex& index) {
                if (DBGrid1->isReadOnly() || !(DBGrid1->model()->flags(index) & Qt::ItemIsEditable))
                    B_NovoClick(DBGrid1);
            }));
    connect(SpeedButton1, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton1Click(SpeedButton1); }));
    connect(SpeedButton3, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton3Click(SpeedButton3); }));
    connect(bGerarCarcacas, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bGerarCarcacasClick(bGerarCarcacas); }));
    connect(bImportarCarcaca, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bImportarCarcacaClick(bImportarCarcaca); }));
    connect(bConfigurarImportacao, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bConfigurarImportacaoClick(bConfigurarImportacao); }));
    connect(bResumoLote, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bResumoLoteClick(bResumoLote); }));
    connect(bDemonstrativoProdutor, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { bDemonstrativoProdutorClick(bDemonstrativoProdutor); }));
    connect(mnEtiquetaCarcaca, &QAction::triggered, this,
            ui::guarded(this, [this]() { imprimeEtiquetas(false); }));
    connect(mnConfigurarBalanca, &QAction::triggered, this,
            ui::guarded(this, [this]() { configuraBalanca(); }));
    connect(mnEtiquetasLote, &QAction::triggered, this,
            ui::guarded(this, [this]() { imprimeEtiquetas(true); }));
    DBLookupComboBox1->OnCloseUp = [this](QObject* sender) { DBLookupComboBox1CloseUp(sender); };
    NumEdit1->OnExit = [this](QObject* sender) { NumEdit1Exit(sender); };
    NumEdit1->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers modifiers) {
        NumEdit1KeyDown(sender, key, modifiers);
    };
    // A decimal mark typed in the lot stays in the field, for leaving it to refuse (the field would
    // otherwise drop the mark and read "1,5" as lot 15).
    NumEdit1->OnEnter = [this](QObject*) {
        if (!m_loteRecusado.isEmpty())
            NumEdit1->setText(std::exchange(m_loteRecusado, QString()));
    };
    NumEdit1->OnKeyPress = [this](QObject*, QChar& key) {
        const QChar separador = ui::formatSettings().decimalSeparator;
        const bool marca = key == QLatin1Char(',') || key == QLatin1Char('.');
        if (marca || (key.isDigit() && NumEdit1->text().contains(separador))) {
            NumEdit1->insert(marca ? QString(separador) : QString(key));
            key = QChar();
        }
    };
    m_dataAbateExit = new ExitFilter(E_DataAbate, [this]() { E_DataAbateExit(E_DataAbate); });

    setKeyPreview(true);
    retranslateUi();
}

TF_CarcacaPesagem::~TF_CarcacaPesagem() {
    // The fields lose the focus while the base deletes them: no handler of this screen may run then.
    delete m_dataAbateExit;
    NumEdit1->OnExit = nullptr;
    NumEdit1->OnKeyDown = nullptr;
    NumEdit1->OnKeyPress = nullptr;
    NumEdit1->OnEnter = nullptr;
    DBLookupComboBox1->OnCloseUp = nullptr;
    MainTable->beforeOpen = nullptr;
    MainTable->beforeInsert = nullptr;
    MainTable->beforePost = nullptr;
    MainTable->beforeDelete = nullptr;
    MainTable->afterScroll = nullptr;
    Q_Total->afterOpen = nullptr;
}

void TF_CarcacaPesagem::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    B_Exclui->setText(tr("E&xclui"));
    Exclui1->setText(B_Exclui->text());
    setWindowTitle(tr("Carcaça Pesagem"));
    bGerarCarcacas->setText(tr("&Gerar Carcaças"));
    bConfigurarImportacao->setText(tr("&Configurar Importação"));
    bResumoLote->setText(tr("&Resumo"));
    bDemonstrativoProdutor->setText(tr("Dem&onstrativo"));
    bDemonstrativoProdutor->setToolTip(tr("Demonstrativo de abate do produtor"));
    mnEtiquetaCarcaca->setText(tr("Imprimir &etiquetas da carcaça"));
    mnEtiquetasLote->setText(tr("Imprimir etiquetas do &lote"));
    mnConfigurarBalanca->setText(tr("Configurar a &balança da estação..."));
    Label_Linha->setText(tr("Linha de Produção"));
    Label_DataAbate->setText(tr("Data do Abate"));
    Label_Lote->setText(tr("Lote"));
    Label_HorarioInicio->setText(tr("Horário de Início"));
    Label_HorarioTermino->setText(tr("Horário de Término"));
    Label_TotalCabecas->setText(tr("Total de Cabeças"));
    Label_PesoTotal->setText(tr("Peso Total"));
    Label_MediaPeso->setText(tr("Média (Peso)"));
    // The captions that tell the lot's state follow the lot.
    if (m_loteCarregado != 0 && MainTable->active()) {
        // They may read the lot's whole list: a failure there is reported, not thrown at Qt.
        ui::runGuarded([this]() {
            mostraSituacaoLote();
            AtualizaBotaoImportacao();
        });
    } else {
        SpeedButton3->setText(tr("&Encerrar"));
        bImportarCarcaca->setText(tr("&Importar Carcaças"));
    }
    for (ui::ToolButton* b : {SpeedButton3, bGerarCarcacas, bImportarCarcaca, bConfigurarImportacao,
                              bResumoLote, bDemonstrativoProdutor})
        b->setMinimumWidth(b->sizeHint().width());
    for (int c = 0; c < DBGrid1->columnCount() && c < int(std::size(kColunas)); ++c)
        DBGrid1->column(c).title = titulo(kColunas[c].title);
    ajustaColunas();
}

void TF_CarcacaPesagem::buildQueries() {
    db::Connection& connection = sharedConnection();
    auto query = [this, &connection](const char* name, const QStringList& sql) {
        auto* q = new db::Query(&connection, this);
        q->setObjectName(QLatin1String(name));
        q->setSql(sql);
        return q;
    };
    MainTable->setSql(pesagem::mainTable());
    // The list always shows the lot in the lot field.
    MainTable->beforeOpen = [this](db::Query& q) {
        q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote());
    };
    MainTable->beforeInsert = [this](db::Query& q) { MainTableBeforeInsert(q); };
    MainTable->beforePost = [this](db::Query& q) {
        // A correction of the list (not the detail screen's save, which has a transaction of its
        // own) whose weight class cannot be read stays typed in the row as one that was not stored.
        const bool daLista = !sharedConnection().inTransaction();
        try {
            MainTableBeforePost(q);
        } catch (const db::DbError& falha) {
            if (!daLista)
                throw;
            correcaoNaoGravada(falha);
        }
    };
    MainTable->beforeDelete = [this](db::Query& q) { MainTableBeforeDelete(q); };
    UPD_MainTable->modifySql = pesagem::modificaCarcaca();
    UPD_MainTable->deleteSql = pesagem::excluiCarcaca();
    // The weight class and the total are worked out of both weights and the species: a change is
    // written only while the carcass still has the ones it was worked out of.
    UPD_MainTable->changedColumnsOnly = true;
    UPD_MainTable->checkedFields = {QStringLiteral("PESO1"), QStringLiteral("PESO2"),
                                    QStringLiteral("ID_ESPECIE_GADO")};
    MainTable->afterScroll = [this](db::Query& q) { MainTableAfterScroll(q); };

    Q_Empresa = query("Q_Empresa", pesagem::empresa());
    Q_ClassificacaoPesagem = query("Q_ClassificacaoPesagem", pesagem::classificacaoPesagem());
    Q_Total = query("Q_Total", pesagem::total());
    Q_Total->afterOpen = [this](db::Query& q) { Q_TotalAfterOpen(q); };
    Q_Parametro = query("Q_Parametro", pesagem::parametro());
    Q_loteAbate = query("Q_loteAbate", pesagem::loteAbate());
    Q_ImportacaoCarcaca = query("Q_ImportacaoCarcaca", pesagem::importacaoCarcaca());
    UPD_ImportacaoCarcaca = new db::UpdateSql(this);
    UPD_ImportacaoCarcaca->setObjectName(QStringLiteral("UPD_ImportacaoCarcaca"));
    Q_ImportacaoCarcaca->setCachedUpdates(true);
    Q_ImportacaoCarcaca->setUpdateObject(UPD_ImportacaoCarcaca);
    UPD_ImportacaoCarcaca->modifySql = pesagem::modificaImportacaoCarcaca();
}

void TF_CarcacaPesagem::ajustaColunas() {
    // Numbers get the room their largest value needs; the descriptions share what is left, so the
    // ten columns fit the window.
    const QFontMetrics metrics = DBGrid1->fontMetrics();
    const std::pair<Column, int> fixed[] = {
        {ColEspecie, widthFor(metrics, "Gênero", "NOVILHA")},
        {ColCarcaca1, widthFor(metrics, "Número", "0000")},
        {ColPeso1, widthFor(metrics, "Peso1", "9.999,99")},
        {ColCarcaca2, widthFor(metrics, "Número", "0000")},
        {ColPeso2, widthFor(metrics, "Peso2", "9.999,99")},
        {ColTotal, widthFor(metrics, "Total", "99.999,99")},
    };
    QHeaderView* header = DBGrid1->horizontalHeader();
    for (const auto& [c, width] : fixed) {
        DBGrid1->column(c).width = width;
        header->setSectionResizeMode(c, QHeaderView::Interactive);
    }
    // The descriptions take the room their longest text in the list needs (ajustaDescricoes), the
    // last one also what is left of the window.
    for (Column c : {ColTipificacao, ColDestinoB, ColQualidade, ColClassificacao})
        header->setSectionResizeMode(c, QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(metrics.horizontalAdvance(QStringLiteral("Destino")) + 16);
    DBGrid1->applyColumns();
    ajustaDescricoes();
}

void TF_CarcacaPesagem::ajustaDescricoes() {
    const QFontMetrics metrics = DBGrid1->fontMetrics();
    const QFontMetrics titles = DBGrid1->horizontalHeader()->fontMetrics();
    for (Column c : {ColTipificacao, ColDestinoB, ColQualidade, ColClassificacao}) {
        const QString campo = DBGrid1->column(c).fieldName;
        int width = titles.horizontalAdvance(DBGrid1->model()->headerData(c, Qt::Horizontal).toString()) + 16;
        // Catalogue descriptions repeat down a lot of thousands of carcasses: each is measured once.
        QSet<QString> medidas;
        if (const db::Field* f = MainTable->active() ? MainTable->findField(campo) : nullptr)
            for (int row = 0; row < MainTable->recordCount(); ++row) {
                const QString texto = MainTable->valueAt(row, f->index()).toString();
                if (!medidas.contains(texto)) {
                    medidas.insert(texto);
                    width = std::max(width, metrics.horizontalAdvance(texto) + 12);
                }
            }
        DBGrid1->column(c).width = width;
        DBGrid1->setColumnWidth(c, width);
    }
}

QString TF_CarcacaPesagem::SubtituloListagem() {
    if (lote() == 0)
        return {};
    db::Query cabecalho(&sharedConnection());
    cabecalho.setSql(pesagem::loteAbate());
    cabecalho.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote());
    cabecalho.open();
    if (cabecalho.isEmpty())
        return {};
    return tr("Lote %1 (sequência %2) - Abate %3 - Produtor: %4")
        .arg(
            db::Variant::formatNumber(lote()), cabecalho.fieldByName(QStringLiteral("LOTE")).asString(),
            cabecalho.fieldByName(QStringLiteral("DATA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")),
            cabecalho.fieldByName(QStringLiteral("NOME_PECUARISTA")).asString());
}

void TF_CarcacaPesagem::buildHeader(QWidget* header) {
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    Label_Linha = label(tr("Linha de Produção"), "Label_Linha", header);
    DBLookupComboBox1 = new ui::DbLookupComboBox(header);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(Q_Empresa, QStringLiteral("ID_LINHA_PRODUCAO"),
                                     QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(260);
    Label_DataAbate = label(tr("Data do Abate"), "Label_DataAbate", header);
    E_DataAbate = maskedEdit(kDateMask, "E_DataAbate", header);
    Label_Lote = label(tr("Lote"), "Label_Lote", header);
    NumEdit1 = new TNumEdit(header);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumEdit1->setValue(0);
    NumEdit1->setMinimumWidth(NumEdit1->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    SpeedButton1 = new ui::ToolButton(header);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    SpeedButton1->setFixedSize(24, 22);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label_HorarioInicio = label(tr("Horário de Início"), "Label_HorarioInicio", header);
    E_HorarioInicio = maskedEdit(kDateTimeMask, "E_HorarioInicio", header);
    Label_HorarioTermino = label(tr("Horário de Término"), "Label_HorarioTermino", header);
    E_HorarioTermino = maskedEdit(kDateTimeMask, "E_HorarioTermino", header);

    grid->addWidget(Label_Linha, 0, 0);
    grid->addWidget(Label_DataAbate, 0, 1);
    grid->addWidget(Label_Lote, 0, 2);
    grid->addWidget(DBLookupComboBox1, 1, 0);
    grid->addWidget(E_DataAbate, 1, 1);
    auto* lot = new QHBoxLayout;
    lot->setSpacing(1);
    lot->addWidget(NumEdit1);
    lot->addWidget(SpeedButton1);
    grid->addLayout(lot, 1, 2);
    Label_SituacaoLote = label(QString(), "Label_SituacaoLote", header);
    Label_SituacaoLote->setWordWrap(true);
    grid->addWidget(Label_SituacaoLote, 2, 2, 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(Label_HorarioInicio, 2, 0);
    grid->addWidget(Label_HorarioTermino, 2, 1);
    grid->addWidget(E_HorarioInicio, 3, 0);
    grid->addWidget(E_HorarioTermino, 3, 1);

    auto total = [this, header](const char* labelName, const QString& caption, const char* name,
                                const char* field, QLabel*& captionLabel, ui::DbText*& text) {
        captionLabel = label(caption, labelName, header);
        captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text = new ui::DbText(header);
        text->setObjectName(QLatin1String(name));
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setMinimumWidth(110);
        // As high as the fields beside it, whatever the row holds.
        text->setFixedHeight(E_HorarioInicio->sizeHint().height());
        text->setFrameShape(QFrame::StyledPanel);
        text->setField(Q_Total, QLatin1String(field));
    };
    total("Label_TotalCabecas", tr("Total de Cabeças"), "DBText_TotalCabecas", "TOTAL_CABECAS",
          Label_TotalCabecas, DBText_TotalCabecas);
    total("Label_PesoTotal", tr("Peso Total"), "DBText_PesoTotal", "PESO_TOTAL", Label_PesoTotal,
          DBText_PesoTotal);
    total("Label_MediaPeso", tr("Média (Peso)"), "DBText_MediaPeso", "MEDIA_PESO", Label_MediaPeso,
          DBText_MediaPeso);
    grid->setColumnStretch(3, 1);
    grid->addWidget(Label_TotalCabecas, 1, 4);
    grid->addWidget(DBText_TotalCabecas, 1, 5);
    grid->addWidget(Label_PesoTotal, 2, 4);
    grid->addWidget(DBText_PesoTotal, 2, 5);
    grid->addWidget(Label_MediaPeso, 3, 4);
    grid->addWidget(DBText_MediaPeso, 3, 5);
    setTabOrder(DBLookupComboBox1, E_DataAbate);
    setTabOrder(E_DataAbate, NumEdit1);
    setTabOrder(NumEdit1, E_HorarioInicio);
    setTabOrder(E_HorarioInicio, E_HorarioTermino);
}

double TF_CarcacaPesagem::lote() const {
    return NumEdit1->value();
}

QDate TF_CarcacaPesagem::dataAbate() const {
    return QDate::fromString(E_DataAbate->text(), QStringLiteral("dd/MM/yyyy"));
}

void TF_CarcacaPesagem::setDataAbate(QDate day) {
    E_DataAbate->setText(day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

db::Variant TF_CarcacaPesagem::empresaDaTela() const {
    if (!Q_Empresa->active() || !Q_Empresa->hasCurrentRecord())
        return db::Variant::null();
    return Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

void TF_CarcacaPesagem::FormShow(QObject* sender) {
    TF_EntryGrid5::FormShow(sender);

    Q_Empresa->close();
    Q_Empresa->open();
    const db::Variant empresa = EmpresaAtual();
    if (!Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), empresa))
        Q_Empresa->first();
    if (Q_Empresa->hasCurrentRecord())
        DBLookupComboBox1->setKeyValue(Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());

    const QString dateTime = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    setDataAbate(DataHoraServidor().date());
    E_HorarioInicio->setText(DataHoraServidor().toString(dateTime));
    E_HorarioTermino->setText(DataHoraServidor().toString(dateTime));

    reopenParametro();

    B_LocalizaClick(B_Localiza);
    Verifica_Parametros();
}

void TF_CarcacaPesagem::reopenParametro() {
    m_linhaParametro = Q_Empresa->active() && Q_Empresa->hasCurrentRecord()
                           ? Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value()
                           : db::Variant::null();
    Q_Parametro->close();
    Q_Parametro->paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaTela());
    Q_Parametro->open();
}

void TF_CarcacaPesagem::DBLookupComboBox1CloseUp(QObject*) {
    // The lookup already made the chosen line the current row of Q_Empresa. A weight typed in the
    // list and not yet posted was typed under the previous line: it is posted with that line's
    // company, and a refusal leaves the operator on it with the previous line chosen.
    if (const int escolhida = Q_Empresa->recNo();
        (MainTable->state() == db::DatasetState::Edit || MainTable->state() == db::DatasetState::Insert) &&
        Q_Empresa->locate(QStringLiteral("ID_LINHA_PRODUCAO"), m_linhaParametro)) {
        try {
            GravaEdicaoPendente();
        } catch (...) {
            DBLookupComboBox1->setKeyValue(m_linhaParametro);
            throw;
        }
        Q_Empresa->setRecNo(escolhida);
    }
    // Whatever is typed, generated or imported from now on takes the parameters of the chosen
    // line's company.
    reopenParametro();
    Verifica_Parametros();
    reopenImportacao();
    // A lot loaded for another company's line is no lot of this line: it leaves the screen, so
    // that nothing of it is corrected or closed with this company's rules.
    if (m_loteCarregado == 0)
        return;
    const db::Variant empresa = empresaDoLote(m_loteCarregado);
    if (empresa.isNull() || empresa.toDouble() == empresaDaTela().toDouble())
        return;
    const double lote = m_loteCarregado;
    NumEdit1->setValue(0);
    B_LocalizaClick(B_Localiza);
    recusaLoteDeOutraEmpresa(lote, empresa);
}

db::Variant TF_CarcacaPesagem::empresaDoLote(double lote) const {
    db::Query q(&sharedConnection());
    q.setSql(pesagem::empresaDoLote());
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    return q.isEmpty() ? db::Variant::null() : q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

void TF_CarcacaPesagem::recusaLoteDeOutraEmpresa(double lote, const db::Variant& empresaLote) {
    const auto empresa = [](const db::Variant& codigo) {
        const double c = codigo.toDouble();
        return db::Variant::formatNumber(c) + QStringLiteral(" - ") + NomeEmpresa(c);
    };
    ui::messageBox(tr("Operação não permitida!\nO lote %1 é da empresa %2, e a linha de produção "
                      "escolhida é da empresa %3.")
                       .arg(db::Variant::formatNumber(lote), empresa(empresaLote), empresa(empresaDaTela())),
                   ui::MessageKind::Warning);
}

void TF_CarcacaPesagem::E_DataAbateExit(QObject*) {
    confereDataAbate();
    Verifica_Parametros();
}

void TF_CarcacaPesagem::confereDataAbate() {
    if (dataAbate().isValid())
        return;
    const QString typed = E_DataAbate->text();
    // The mask shows its slashes in an empty field: no digit typed is no date at all.
    const bool vazia = !typed.contains(QRegularExpression(QStringLiteral("\\d")));
    ui::messageBox(
        vazia ? tr("A data do abate não foi informada.\nInforme a data do abate (dia/mês/ano).")
              : tr("Data do abate inválida: %1\nInforme uma data existente (dia/mês/ano).").arg(typed),
        ui::MessageKind::Warning);
    ui::focusBack(E_DataAbate);
    throw db::Abort();
}

void TF_CarcacaPesagem::NumEdit1Exit(QObject*) {
    if (lote() != std::trunc(lote())) {
        // A lot is a whole number: what was typed is refused, never read as another lot.
        const QString typed = NumEdit1->text().trimmed();
        ui::messageBox(tr("Lote inválido: %1\nO número do lote é inteiro; informe-o sem vírgula.").arg(typed),
                       ui::MessageKind::Warning);
        // Back into the field with the text as typed (entering it would show the value rounded).
        m_loteRecusado = typed;
        ui::focusBack(NumEdit1);
        throw db::Abort();
    }
    if (lote() != 0) {
        db::Query check(&sharedConnection());
        check.setSql(pesagem::dataAbateDoLote());
        check.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote());
        check.open();
        if (check.isEmpty()) {
            ui::messageBox(tr("Operação não permitida!\nÉ necessário fazer a escala de abate antes "
                              "da pesagem."),
                           ui::MessageKind::Warning);
            NumEdit1->setValue(0);
            throw db::Abort();
        }
        // The lot must be of the chosen line's company: its weight classes, station, import
        // layout, parameters and closing are that company's.
        if (const db::Variant empresa = empresaDoLote(lote());
            empresa.toDouble() != empresaDaTela().toDouble()) {
            recusaLoteDeOutraEmpresa(lote(), empresa);
            NumEdit1->setValue(0);
            throw db::Abort();
        }
        const QDate day = check.fieldByName(QStringLiteral("DATA_ABATE")).asDateTime().date();
        if (day != dataAbate()) {
            ui::messageBox(tr("Lote não encontrado, para a data de abate informada!"),
                           ui::MessageKind::Warning);
            NumEdit1->setValue(0);
            throw db::Abort();
        }
        B_LocalizaClick(B_Localiza);
    }
    Verifica_Parametros();
}

void TF_CarcacaPesagem::NumEdit1KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) {
        key = 0;
        ui::click(SpeedButton1);
    }
}

void TF_CarcacaPesagem::SpeedButton1Click(QObject*) {
    // The search lists the lots of the slaughter date: without a date there is nothing to list.
    confereDataAbate();
    NumEdit1->setFocus();
    // Both values put into the statement come from the program: the date as it formats it and
    // the line's key as read from the database.
    const QString day = dataAbate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString line = empresaDaTela().isNull()
                             ? QStringLiteral("NULL")
                             : Q_Empresa->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asString();
    const QString sql = pesagem::pesquisaLote(day, line);
    const db::Variant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (chosen.isNull())
        return;
    NumEdit1->setValue(chosen.toDouble());
    NumEdit1Exit(NumEdit1);
}

void TF_CarcacaPesagem::B_LocalizaClick(QObject* sender) {
    // Captured weights the database did not take yet go before the list is read again (they wait
    // for their lot when they cannot).
    if (Captura)
        Captura->gravaPendentes();
    TF_EntryGrid5::B_LocalizaClick(sender);
    m_loteCarregado = lote();
    // Read from the lot: a lot without carcasses has no row to tell it.
    m_presoPorAcerto = m_loteCarregado != 0 && LeAcertoLote(sharedConnection(), m_loteCarregado).prende();
    MainTable->close();
    MainTable->open(); // its first scroll reopens Q_Total with the lot
    Q_loteAbate->close();
    Q_loteAbate->paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote());
    Q_loteAbate->open();
    m_situacaoLida = SituacaoLote{};
    if (m_loteCarregado != 0 && !Q_loteAbate->isEmpty()) {
        m_situacaoLida.existe = true;
        m_situacaoLida.dataEncerramento =
            Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).value();
        m_situacaoLida.importado =
            Q_loteAbate->fieldByName(QStringLiteral("PESAGENS_IMPORTADAS")).asFloat() == 1;
    }
    reopenImportacao();
    mostraSituacaoLote();
    AtualizaBotaoImportacao();
    bResumoLote->setEnabled(m_loteCarregado != 0);
    bDemonstrativoProdutor->setEnabled(m_loteCarregado != 0);
    mnEtiquetaCarcaca->setEnabled(m_loteCarregado != 0);
    mnEtiquetasLote->setEnabled(m_loteCarregado != 0);
    DBGrid1->queryModel()->columnsChanged();
    if (Captura)
        Captura->loteMudou();
}

void TF_CarcacaPesagem::mostraSituacaoLote() {
    // A lot without carcasses has no row to tell its state: its header does. A filter on the list
    // never hides the lot's carcasses from this.
    db::Query& carcacas = MainTableCompleta();
    const bool aberto = carcacas.isEmpty()
                            ? Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull()
                            : carcacas.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull();
    if (aberto) {
        SpeedButton3->setText(tr("&Encerrar"));
        m_botaoEncerra = true;
        SpeedButton3->setEnabled(true);
        for (const char* name : {"DESCRICAO_ESPECIE", "CARCACA1", "CARCACA2", "TOTAL",
                                 "DESCRICAO_TIPIFICACAO", "DESCRICAO_QUALIDADE", "DESCRICAO_CLASSIFICACAO"})
            MainTable->fieldByName(QLatin1String(name)).readOnly = true;
        MainTable->fieldByName(QStringLiteral("PESO1")).readOnly = false;
        MainTable->fieldByName(QStringLiteral("PESO2")).readOnly = false;
        DBGrid1->setReadOnly(false);
    } else {
        SpeedButton3->setText(tr("Li&berar"));
        m_botaoEncerra = false;
        // Read from the lot, not from its carcasses: an empty lot has no row to tell it.
        SpeedButton3->setEnabled(!m_presoPorAcerto);
        DBGrid1->setReadOnly(true);
    }
    // Without a lot there is nothing to close; a loaded lot without carcasses may be closed.
    if (m_loteCarregado == 0)
        SpeedButton3->setEnabled(false);

    const db::Variant encerramento = Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).value();
    if (m_loteCarregado == 0 || encerramento.isNull()) {
        Label_SituacaoLote->setText(m_loteCarregado == 0 ? QString() : tr("Lote aberto"));
        Label_SituacaoLote->setStyleSheet({});
    } else {
        const QString quando = encerramento.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        const QString user =
            aberto ? QString() : carcacas.fieldByName(QStringLiteral("USUARIO_ENCERRAMENTO")).asString();
        Label_SituacaoLote->setText(user.isEmpty() ? tr("Lote encerrado em %1").arg(quando)
                                                   : tr("Lote encerrado em %1 por %2").arg(quando, user));
        Label_SituacaoLote->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    }
}

bool TF_CarcacaPesagem::pesosImportados() const {
    // Decided per carcass by its import record: an import into a lot that held generated carcasses
    // marks the lot, not them.
    const db::Field* importada = MainTable->active() && MainTable->hasCurrentRecord()
                                     ? MainTable->findField(QStringLiteral("IMPORTADA"))
                                     : nullptr;
    return importada && importada->asFloat() > 0;
}

bool TF_CarcacaPesagem::importacaoDesfazivel() {
    const double importadas = Q_loteAbate->fieldByName(QStringLiteral("PESAGENS_IMPORTADAS")).asFloat();
    // The lot's carcasses, not those a filter leaves in the list.
    return !(importadas == 0 || (importadas == 1 && MainTableCompleta().isEmpty()));
}

void TF_CarcacaPesagem::AtualizaBotaoImportacao() {
    if (importacaoDesfazivel())
        bImportarCarcaca->setText(tr("&Desfazer Importação"));
    else
        bImportarCarcaca->setText(tr("&Importar Carcaças"));
    bImportarCarcaca->setMinimumWidth(bImportarCarcaca->sizeHint().width());
    // A closed lot takes no import, and its import is not undone: it is reopened first.
    const bool encerrado = m_situacaoLida.encerrado();
    bImportarCarcaca->setEnabled(!encerrado);
    bImportarCarcaca->setToolTip(encerrado ? tr("Lote encerrado: libere o lote para importar ou desfazer "
                                                "a importação")
                                           : QString());
}

void TF_CarcacaPesagem::MainTableAfterOpen(db::Query& dataSet) {
    TF_EntryGrid5::MainTableAfterOpen(dataSet);
    for (const char* name : {"PESO1", "PESO2", "TOTAL"})
        dataSet.fieldByName(QLatin1String(name)).displayFormat = kWeightFormat;
    for (const char* name : {"CARCACA1", "CARCACA2"})
        dataSet.fieldByName(QLatin1String(name)).displayFormat = QStringLiteral("000");
    ajustaDescricoes();
}

void TF_CarcacaPesagem::MainTableBeforeInsert(db::Query&) {
    // Carcasses come from the generation and the import, never from the list.
    throw db::Abort();
}

void TF_CarcacaPesagem::MainTableBeforePost(db::Query& dataSet) {
    const auto alterado = [](const db::Field& peso) {
        const db::Variant antes = peso.oldValue();
        return peso.isNull() != antes.isNullOrEmpty() || peso.asFloat() != antes.toDouble();
    };
    // Weights read from a scale file stay as the scale weighed them, whichever screen posts the row.
    if (pesosImportados())
        for (const char* name : {"PESO1", "PESO2"})
            if (alterado(dataSet.fieldByName(QLatin1String(name)))) {
                ui::messageBox(tr("Os pesos das carcaças deste lote foram importados do arquivo da "
                                  "balança e não podem ser alterados."),
                               ui::MessageKind::Warning);
                throw db::Abort();
            }
    // A half weight is a number of 0 or more (generated carcasses start at 0).
    for (const auto& [name, title] : {std::pair{"PESO1", "Peso1"}, std::pair{"PESO2", "Peso2"}}) {
        db::Field& peso = dataSet.fieldByName(QLatin1String(name));
        QString problem;
        if (peso.isNull())
            problem = tr("O %1 da carcaça não foi informado.").arg(titulo(title));
        else if (peso.asFloat() < 0)
            problem = tr("O %1 da carcaça não pode ser negativo.").arg(titulo(title));
        if (!problem.isEmpty()) {
            ui::messageBox(problem + tr("\nInforme um peso igual ou maior que zero."),
                           ui::MessageKind::Warning);
            throw db::Abort();
        }
        // A weight no half weighs is usually a slip of the keyboard (a digit too many): asked, and on
        // No left on screen for correction, nothing stored.
        if (alterado(peso) && !pesoDaBalanca && peso.asFloat() > pesoMaximoBanda() &&
            ui::messageBox(tr("O %1 da carcaça, %2 kg, está acima do máximo de %3 kg por banda.\n"
                              "Confirma o peso?")
                               .arg(titulo(title), ui::formatFloat(peso.asFloat(), kWeightFormat),
                                    ui::formatFloat(pesoMaximoBanda(), kWeightFormat)),
                           ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
            throw db::Abort();
        // Stored as the list shows it, with two decimals, so that the totals add up the rows shown.
        if (alterado(peso))
            if (const double shown = ui::roundedValue(peso.asFloat(), 2); shown != peso.asFloat())
                peso.setAsFloat(shown);
    }
    peso_total = dataSet.fieldByName(QStringLiteral("PESO1")).asFloat() +
                 dataSet.fieldByName(QStringLiteral("PESO2")).asFloat();
    const db::Variant percentual =
        Q_Parametro->fieldByName(QStringLiteral("PERC_DESCONTO_ACERTO_PRECO")).value();
    double desconto = 0;
    if (Q_Parametro->fieldByName(QStringLiteral("UTILIZA_DESCONTO_DEFAULT_PRECO")).asFloat() == 1 &&
        percentual.toDouble() > 0)
        desconto = percentual.toDouble() * peso_total / 100;

    Q_ClassificacaoPesagem->close();
    Q_ClassificacaoPesagem->paramByName(QStringLiteral("ID_ESPECIE_GADO"))
        .setValue(dataSet.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value());
    Q_ClassificacaoPesagem->paramByName(QStringLiteral("PESO")).setAsFloat(peso_total - desconto);
    Q_ClassificacaoPesagem->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaDaTela());
    Q_ClassificacaoPesagem->open();
    if (Q_ClassificacaoPesagem->isEmpty()) {
        // The way out: in the list Esc drops the correction; the detail screen's save runs in its own
        // transaction, and there Esc asks whether to keep the change.
        const bool noDetalhe = sharedConnection().inTransaction();
        ui::messageBox(tr("Classificação Pesagem não cadastrada para a empresa selecionada.") +
                           (noDetalhe ? tr("\nCorrija o peso, ou tecle Esc e responda Não para desfazer a "
                                           "alteração da carcaça.")
                                      : tr("\nCorrija o peso, ou tecle Esc para desfazer a correção.")),
                       ui::MessageKind::Error);
        Q_ClassificacaoPesagem->close();
        throw db::Abort();
    }
    dataSet.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"))
        .setValue(Q_ClassificacaoPesagem->fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).value());
    dataSet.fieldByName(QStringLiteral("DESCRICAO_CLASSIFICACAO"))
        .setValue(Q_ClassificacaoPesagem->fieldByName(QStringLiteral("DESCRICAO")).value());
    dataSet.fieldByName(QStringLiteral("TOTAL")).setAsFloat(peso_total);
    dataSet.fieldByName(QStringLiteral("PERCENTUAL_DESCONTO_PESO")).setValue(percentual);
}

void TF_CarcacaPesagem::MainTableAfterPost(db::Query& dataSet) {
    TF_EntryGrid5::MainTableAfterPost(dataSet);
    db::Connection& connection = sharedConnection();
    // A save that runs in a transaction of its own (the carcass detail screen's) writes the row in
    // that transaction itself, after the lot's re-check here.
    if (connection.inTransaction()) {
        ConfereLote(connection, m_loteCarregado, m_situacaoLida);
        return;
    }
    // The halves whose weight this post changes, for the station that labels each weighed half.
    std::vector<QChar> pesadas;
    for (const char* campo : {"PESO1", "PESO2"}) {
        const db::Field& f = dataSet.fieldByName(QLatin1String(campo));
        if (f.value() != f.oldValue())
            pesadas.push_back(campo[4] == '1' ? QLatin1Char('A') : QLatin1Char('B'));
    }
    const double id = dataSet.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat();
    // The correction is written at once: the list never holds a change the server does not have.
    try {
        db::Transaction transaction(connection);
        ConfereLote(connection, m_loteCarregado, m_situacaoLida);
        dataSet.applyUpdates();
        // A weight the scale captured and now typed otherwise goes on the audit log with it.
        for (const QChar banda : pesadas) {
            const bool a = banda == QLatin1Char('A');
            const db::Field& peso =
                dataSet.fieldByName(a ? QStringLiteral("PESO1") : QStringLiteral("PESO2"));
            pesagem::registraCorrecaoCapturada(
                connection, id,
                dataSet.fieldByName(a ? QStringLiteral("CARCACA1") : QStringLiteral("CARCACA2")).asFloat(),
                banda, peso.oldValue().toDouble(), peso.asFloat());
        }
        transaction.commit();
        dataSet.commitUpdates();
    } catch (const LoteAlterado& recusa) {
        correcaoRecusada(recusa.message());
        return;
    } catch (const db::RowConflict& conflito) {
        conflitoCarcaca(conflito);
        return;
    } catch (const db::DbError& falha) {
        correcaoNaoGravada(falha);
    }
    m_pesoNaoGravado = false;
    imprimeEtiquetaAutomatica(id, pesadas);
}

void TF_CarcacaPesagem::correcaoNaoGravada(const db::DbError& falha) {
    // Nothing was written (the transaction went back): the typed weights go back into the row's edit,
    // so that leaving the row, Localiza or Sair posts them again, and Esc drops them.
    std::vector<std::pair<QString, db::Variant>> digitados;
    for (const char* name : {"PESO1", "PESO2"}) {
        const db::Field& peso = MainTable->fieldByName(QLatin1String(name));
        if (peso.value() != peso.oldValue())
            digitados.emplace_back(QLatin1String(name), peso.value());
    }
    const QString correcao = correcaoDigitada();
    MainTable->cancelUpdates();
    if (!digitados.empty() && MainTable->hasCurrentRecord()) {
        MainTable->edit();
        for (const auto& [name, value] : digitados)
            MainTable->fieldByName(name).setValue(value);
        m_pesoNaoGravado = true;
    }
    ui::messageBox(tr("A correção da carcaça %1 não foi gravada.").arg(correcao) + QLatin1Char('\n') +
                       falha.message() + QLatin1Char('\n') +
                       (m_pesoNaoGravado
                            ? tr("O peso digitado continua na lista: saia da linha ou tecle Localiza "
                                 "para gravá-lo de novo; Esc o descarta.")
                            : QString()),
                   ui::MessageKind::Error);
    throw db::Abort(); // the action that posted it stops: the row waits in edit
}

QString TF_CarcacaPesagem::correcaoDigitada() const {
    const QString carcaca =
        NumeroCarcaca(MainTable->fieldByName(QStringLiteral("CARCACA1")).oldValue().toDouble());
    QStringList correcao;
    for (const char* name : {"PESO1", "PESO2"}) {
        const db::Field& peso = MainTable->fieldByName(QLatin1String(name));
        if (peso.value() != peso.oldValue())
            correcao.append(TituloCampoCarcaca(QLatin1String(name)) + QLatin1Char(' ') +
                            ValorCarcaca(peso.value()));
    }
    return correcao.isEmpty()
               ? carcaca
               : carcaca + QStringLiteral(" (") + correcao.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void TF_CarcacaPesagem::mostraConexao(bool alcancavel) {
    if (alcancavel) {
        Label_Conexao->hide();
        return;
    }
    const bool arquivo =
        sharedConnection().connected() && sharedConnection().kind() == db::EngineKind::Sqlite;
    Label_Conexao->setText(arquivo
                               ? tr("O arquivo do banco de dados não está acessível: a próxima ação tenta "
                                    "abri-lo de novo.")
                               : tr("O servidor de banco de dados não está acessível: a próxima ação tenta "
                                    "conectar de novo."));
    Label_Conexao->show();
}

void TF_CarcacaPesagem::closeEvent(QCloseEvent* e) {
    // A weight the server did not take is never dropped without asking.
    if (m_pesoNaoGravado && MainTable->state() == db::DatasetState::Edit && MainTable->modified()) {
        const auto resposta = ui::messageBox(
            tr("A correção da carcaça %1 ainda não foi gravada.\nSim grava de novo, Não descarta a correção, "
               "Cancelar continua na tela.")
                .arg(correcaoDigitada()),
            ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel);
        if (resposta == QMessageBox::No) {
            MainTable->cancel();
            m_pesoNaoGravado = false;
        } else if (resposta != QMessageBox::Yes) {
            e->ignore();
            return;
        }
    }
    // Nor a captured weight: written now if the database takes it, asked otherwise.
    if (Captura && Captura->pendentes() > 0)
        Captura->gravaPendentes();
    if (Captura && Captura->pendentes() > 0) {
        const auto resposta =
            ui::messageBox(tr("Pesos capturados ainda não gravados: %1.\nSim tenta gravar "
                              "de novo, Não descarta esses pesos, Cancelar continua na tela.")
                               .arg(Captura->descricaoPendentes()),
                           ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel);
        if (resposta == QMessageBox::Yes)
            Captura->gravaPendentes();
        else if (resposta == QMessageBox::No)
            Captura->descartaPendentes();
        if (Captura->pendentes() > 0) {
            e->ignore();
            return;
        }
    }
    TF_EntryGrid5::closeEvent(e);
}

void TF_CarcacaPesagem::imprimeEtiquetaAutomatica(double idCarcaca, const std::vector<QChar>& bandas) {
    if (bandas.empty() ||
        !pesagem::configuracaoEstacao()->value(QStringLiteral("etiqueta/automatica")).toBool())
        return;
    // The weight is stored whatever the printer does: a failure is said, never undone.
    try {
        std::vector<pesagem::EtiquetaMeiaCarcaca> etiquetas;
        for (const pesagem::EtiquetaMeiaCarcaca& e :
             pesagem::leEtiquetas(sharedConnection(), loteDaTela(), {idCarcaca}))
            if (std::find(bandas.begin(), bandas.end(), e.banda) != bandas.end())
                etiquetas.push_back(e);
        if (!etiquetas.empty())
            TF_EtiquetaCarcaca(std::move(etiquetas)).imprimeNaEstacao();
    } catch (const std::exception& e) {
        ui::messageBox(
            tr("O peso foi gravado, mas a etiqueta não foi impressa:\n%1").arg(QString::fromUtf8(e.what())),
            ui::MessageKind::Warning);
    }
}

void TF_CarcacaPesagem::correcaoRecusada(const QString& motivo) {
    const db::Variant id = MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).value();
    const QString carcaca =
        NumeroCarcaca(MainTable->fieldByName(QStringLiteral("CARCACA1")).oldValue().toDouble());
    std::vector<std::pair<QString, db::Variant>> digitados;
    QStringList correcao;
    for (const char* name : {"PESO1", "PESO2"}) {
        const db::Field& peso = MainTable->fieldByName(QLatin1String(name));
        if (peso.value() != peso.oldValue()) {
            digitados.emplace_back(QLatin1String(name), peso.value());
            correcao.append(TituloCampoCarcaca(QLatin1String(name)) + QLatin1Char(' ') +
                            ValorCarcaca(peso.value()));
        }
    }
    MainTable->cancelUpdates();
    B_LocalizaClick(B_Localiza);
    // Kept for posting again where the lot still takes it: open, weights typed here, carcass there.
    const bool mantida = !digitados.empty() && !m_situacaoLida.encerrado() && !m_situacaoLida.importado &&
                         !DBGrid1->isReadOnly() &&
                         MainTable->locate(QStringLiteral("ID_CARCACA_PESAGEM"), id);
    if (mantida) {
        MainTable->edit();
        for (const auto& [name, value] : digitados)
            MainTable->fieldByName(name).setValue(value);
    }
    const QString digitada = correcao.join(QStringLiteral(", "));
    ui::messageBox(
        motivo + QLatin1Char('\n') +
            (mantida ? QCoreApplication::translate(
                           "TF_CarcacaPesagem",
                           "A correção da carcaça %1 (%2) continua na lista: saia da linha para gravá-la.")
                     : QCoreApplication::translate("TF_CarcacaPesagem",
                                                   "A correção da carcaça %1 (%2) não foi gravada."))
                .arg(carcaca, digitada),
        ui::MessageKind::Warning);
    if (mantida)
        throw db::Abort(); // the action that posted it stops: the row waits in edit
}

void TF_CarcacaPesagem::recusaOutraEstacao(const QString& motivo, const QString& consequencia) {
    MainTable->cancel();
    MainTable->cancelUpdates();
    B_LocalizaClick(B_Localiza);
    ui::messageBox(consequencia.isEmpty() ? motivo : motivo + QLatin1Char('\n') + consequencia,
                   ui::MessageKind::Warning);
}

void TF_CarcacaPesagem::conflitoCarcaca(const db::RowConflict& conflito, bool exclusao) {
    // The list dropped the change; it shows what the server holds before the operator reads why.
    MainTable->cancel();
    B_LocalizaClick(B_Localiza);
    ui::messageBox(MensagemConflitoCarcaca(conflito, exclusao), ui::MessageKind::Warning);
}

void TF_CarcacaPesagem::GeraQuarteioLote() {
    quarteioLote(pesagem::geraQuarteio());
}

void TF_CarcacaPesagem::EstornaQuarteioLote() {
    quarteioLote(pesagem::estornaQuarteio());
}

void TF_CarcacaPesagem::quarteioLote(const QStringList& block) {
    const QString configuracao = LeConfiguracao(QStringLiteral("gerar_estoque_abate")).toString();
    // Every carcass of the lot, whatever a filter leaves in the list.
    db::Query* lista = &MainTableCompleta();
    const int current = lista->recNo();
    // The row the operator chose is the current one again, whatever happens on the way.
    struct Volta {
        db::Query* list;
        int row;
        ~Volta() {
            // Runs while a failure of the walk unwinds too: moving the list may fail as well
            // (a lost connection), and must not end the program.
            try {
                if (row >= 0 && row < list->recordCount() && list->recNo() != row)
                    list->setRecNo(row);
            } catch (...) {
            }
        }
    } volta{lista, current};
    db::Query quarteio(&sharedConnection());
    quarteio.setSql(block);
    for (lista->first(); !lista->eof(); lista->next()) {
        const bool qualifies =
            (lista->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("M") &&
             configuracao == QLatin1String("P")) ||
            (configuracao == QLatin1String("E") &&
             lista->fieldByName(QStringLiteral("GERA_QUARTEIO_VIRTUAL")).asFloat() == 1);
        if (!qualifies)
            continue;
        quarteio.paramByName(QStringLiteral("p_id_carcaca_pesagem"))
            .setValue(lista->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).value());
        quarteio.execSql();
    }
}

void TF_CarcacaPesagem::desfazImportacao() {
    if (!Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        throw db::AppError(tr("Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo"));
    if (ui::messageBox(tr("Confirma a exclusão das Carcaças Importadas? "), ui::MessageKind::Confirmation,
                       ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    acaoNoLote(tr("A importação do lote %1 não foi desfeita: nenhuma carcaça foi excluída.")
                   .arg(db::Variant::formatNumber(m_loteCarregado)),
               [this]() { DesfazImportacao(sharedConnection(), m_loteCarregado, m_situacaoLida); });
    B_LocalizaClick(B_Localiza);
}

void TF_CarcacaPesagem::acaoNoLote(const QString& naoFeita, const std::function<void()>& acao) {
    try {
        acao();
    } catch (const db::Abort&) {
        throw;
    } catch (const LoteAlterado& e) {
        // Another station changed the lot: the screen shows it as it stands now.
        recusaOutraEstacao(e.message(), naoFeita);
        throw db::Abort();
    } catch (const db::AppError&) {
        throw; // a rule's refusal says itself what was not done
    } catch (...) {
        // Nothing of the action stayed (it ran in one transaction); the screen shows the lot as it
        // stands and the operator learns what was not done and why.
        const QString motivo = ui::exceptionMessage(std::current_exception());
        ui::runGuarded([this]() { B_LocalizaClick(B_Localiza); });
        throw db::AppError(naoFeita + QLatin1Char('\n') + motivo);
    }
}

void TF_CarcacaPesagem::MainTableAfterScroll(db::Query&) {
    reopenTotal();
}

double TF_CarcacaPesagem::pesoMaximoBanda() const {
    if (!Q_ImportacaoCarcaca->active() || Q_ImportacaoCarcaca->isEmpty())
        return importacao::kPesoMaximoBandaPadrao;
    return importacao::pesoMaximoBanda(
        Q_ImportacaoCarcaca->fieldByName(QStringLiteral("PESO_MAXIMO_BANDA")).asFloat());
}

void TF_CarcacaPesagem::reopenImportacao() {
    Q_ImportacaoCarcaca->close();
    Q_ImportacaoCarcaca->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaDaTela());
    Q_ImportacaoCarcaca->open();
}

void TF_CarcacaPesagem::reopenTotal() {
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote());
    Q_Total->open();
}

void TF_CarcacaPesagem::Q_TotalAfterOpen(db::Query& dataSet) {
    dataSet.fieldByName(QStringLiteral("PESO_TOTAL")).displayFormat = kWeightFormat;
    dataSet.fieldByName(QStringLiteral("MEDIA_PESO")).displayFormat = kWeightFormat;
}

double TF_CarcacaPesagem::loteDaTela() {
    if (lote() != m_loteCarregado)
        NumEdit1Exit(NumEdit1);
    return lote() == m_loteCarregado ? m_loteCarregado : 0;
}

bool TF_CarcacaPesagem::loteSelecionado() {
    if (loteDaTela() != 0)
        return true;
    ui::messageBox(tr("Atenção! Lote não selecionado!"), ui::MessageKind::Warning);
    return false;
}

void TF_CarcacaPesagem::avisaLoteEncerrado() {
    ui::messageBox(tr("Atenção!\nEste Lote já está encerrado. Portanto não pode ser alterado.\n"
                      "Para alterá-lo, clique no botão \"Liberar\"."),
                   tr("Atenção"), QMessageBox::Warning);
}

void TF_CarcacaPesagem::bGerarCarcacasClick(QObject*) {
    if (!loteSelecionado())
        return;
    // Nothing is generated into a closed lot: said before the operator fills the screen in.
    if (m_situacaoLida.encerrado()) {
        avisaLoteEncerrado();
        return;
    }
    // A new screen each time; it reloads this one itself.
    TF_CarcacaPesagemGerar gerar(contexto());
    gerar.exec();
}

void TF_CarcacaPesagem::bImportarCarcacaClick(QObject*) {
    if (!loteSelecionado())
        return;
    // Decided by the state of the loaded lot, never by the button's caption.
    if (importacaoDesfazivel()) {
        desfazImportacao();
        return;
    }
    try {
        RecusaImportacaoLoteEncerrado(sharedConnection(), m_loteCarregado);
    } catch (const db::AppError&) {
        // Closed since this screen read it, perhaps at another station: shown as it is now.
        ui::runGuarded([this]() { B_LocalizaClick(B_Localiza); });
        throw;
    }
    if (!configuracaoImportacaoPresente())
        return;
    TF_CarcacaPesagemImportarArquivo importar(contexto());
    importar.exec();
}

void TF_CarcacaPesagem::bConfigurarImportacaoClick(QObject*) {
    loteDaTela(); // a lot typed and not checked is checked first, as for every action
    if (!configuracaoImportacaoPresente())
        return;
    TF_CarcacaPesagemConfigurar tela(contexto(), *Q_ImportacaoCarcaca);
    tela.AlteraRegistro(*Q_ImportacaoCarcaca);
}

void TF_CarcacaPesagem::bResumoLoteClick(QObject*) {
    if (!loteSelecionado())
        return;
    TF_ResumoLote resumo(sharedConnection(), loteDaTela());
    resumo.preview();
}

void TF_CarcacaPesagem::bDemonstrativoProdutorClick(QObject*) {
    if (!loteSelecionado())
        return;
    TF_DemonstrativoProdutor demonstrativo(sharedConnection(), loteDaTela());
    demonstrativo.preview();
}

void TF_CarcacaPesagem::iniciaBalanca(QBoxLayout* layout) {
    std::optional<pesagem::ConfiguracaoBalanca> configuracao;
    try {
        configuracao = pesagem::ConfiguracaoBalanca::daEstacao();
    } catch (const db::AppError& e) {
        // The screen works without its scale; the operator learns why once it is shown.
        QTimer::singleShot(0, this, [this, mensagem = e.message()]() {
            if (isVisible())
                ui::messageBox(mensagem + tr("\nA pesagem segue sem a balança."), ui::MessageKind::Warning);
        });
        return;
    }
    if (!configuracao)
        return;
    PainelBalanca1 = new TPainelBalanca(clientArea());
    layout->addWidget(PainelBalanca1);
    Captura = new pesagem::CapturaPesagem(*this, *configuracao, *PainelBalanca1);
    Captura->setObjectName(QStringLiteral("Captura"));
    const struct {
        QToolButton* botao;
        QKeySequence tecla;
        std::function<void()> acao;
    } comandos[] = {
        {PainelBalanca1->bPausa, QKeySequence(Qt::Key_F9), [this]() { Captura->alternaPausa(); }},
        {PainelBalanca1->bPesarNovamente, QKeySequence(Qt::Key_F10), [this]() { Captura->pesaNovamente(); }},
        {PainelBalanca1->bDesfazer, QKeySequence(Qt::Key_F11), [this]() { Captura->desfazUltima(); }},
        {PainelBalanca1->bConfigurar, QKeySequence(), [this]() { configuraBalanca(); }},
    };
    for (const auto& c : comandos) {
        connect(c.botao, &QAbstractButton::clicked, this, ui::guarded(this, c.acao));
        if (!c.tecla.isEmpty()) {
            auto* atalho = new QAction(c.botao);
            atalho->setShortcut(c.tecla);
            addAction(atalho); // anywhere in the window
            connect(atalho, &QAction::triggered, this, ui::guarded(this, c.acao));
        }
    }
    Captura->inicia();
}

void TF_CarcacaPesagem::configuraBalanca() {
    TF_ConfiguracaoBalanca tela(this);
    if (tela.exec() != QDialog::Accepted)
        return;
    ui::messageBox(tr("A balança da estação foi configurada. Ela passa a valer quando a tela de "
                      "pesagem for aberta de novo."),
                   ui::MessageKind::Information);
}

void TF_CarcacaPesagem::imprimeEtiquetas(bool loteInteiro) {
    if (!loteSelecionado())
        return;
    std::vector<double> ids;
    if (loteInteiro) {
        // The carcasses the list holds, as it holds them (a filter narrows the labels too).
        const int coluna = MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).index();
        for (int row = 0; row < MainTable->recordCount(); ++row)
            ids.push_back(MainTable->valueAt(row, coluna).toDouble());
    } else if (!MainTable->isEmpty()) {
        ids.push_back(MainTable->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat());
    }
    if (ids.empty()) {
        ui::messageBox(tr("O lote não tem carcaças para etiquetar."), ui::MessageKind::Information);
        return;
    }
    TF_EtiquetaCarcaca etiquetas(pesagem::leEtiquetas(sharedConnection(), loteDaTela(), ids));
    etiquetas.preview();
}

ContextoPesagem TF_CarcacaPesagem::contexto() {
    ContextoPesagem c;
    c.janela = this;
    c.lote = [this]() {
        ContextoPesagem::Lote l;
        l.id = Q_loteAbate->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat();
        l.numero = Q_loteAbate->fieldByName(QStringLiteral("LOTE")).asFloat();
        l.data = Q_loteAbate->fieldByName(QStringLiteral("DATA")).asDateTime();
        l.pecuarista = Q_loteAbate->fieldByName(QStringLiteral("NOME_PECUARISTA")).asString();
        const db::Field& encerramento = Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO"));
        if (!encerramento.isNull())
            l.encerramento = encerramento.asDateTime();
        return l;
    };
    c.empresa = [this]() { return empresaDaTela(); };
    c.parametro = [this](const QString& coluna) {
        if (!Q_Parametro->active() || !Q_Parametro->hasCurrentRecord())
            return db::Variant::null();
        return Q_Parametro->fieldByName(coluna).value();
    };
    c.recarrega = [this]() { B_LocalizaClick(B_Localiza); };
    c.pesosImportados = [this]() { return pesosImportados(); };
    c.recusaOutraEstacao = [this](const QString& motivo, const QString& consequencia) {
        recusaOutraEstacao(motivo, consequencia);
    };
    c.conflitoCarcaca = [this](const db::RowConflict& conflito) { conflitoCarcaca(conflito); };
    c.loteDaTela = [this]() { return loteDaTela(); };
    c.loteCarregado = [this]() { return loteCarregado(); };
    c.avisaLoteEncerrado = [this]() { avisaLoteEncerrado(); };
    c.verificaParametros = [this]() { Verifica_Parametros(); };
    c.verificaLoteEsgotado = [this](double lote, double quantidade) {
        return VerificarLoteEsgotado(lote, quantidade);
    };
    c.validaEndereco = [this](bool valida, double endereco) { return validaEndereco(valida, endereco); };
    c.confereEnderecoEspecie = [this](double endereco, double especie) {
        F_ValidarEndereco(endereco, especie);
    };
    c.horarios = [this]() {
        return ContextoPesagem::Horarios{E_HorarioInicio->text(), E_HorarioTermino->text()};
    };
    return c;
}

bool TF_CarcacaPesagem::configuracaoImportacaoPresente() {
    if (Q_ImportacaoCarcaca->active() && !Q_ImportacaoCarcaca->isEmpty())
        return true;
    ui::messageBox(TF_CarcacaPesagemImportarArquivo::semConfiguracao(empresaDaTela()),
                   ui::MessageKind::Warning);
    return false;
}

void TF_CarcacaPesagem::B_AlteraClick(QObject* sender) {
    B_NovoClick(sender);
}

void TF_CarcacaPesagem::B_ExcluiClick(QObject* sender) {
    B_NovoClick(sender);
}

void TF_CarcacaPesagem::B_NovoClick(QObject* sender) {
    if (loteDaTela() == 0) {
        ui::messageBox(tr("É necessário informar o lote!"), ui::MessageKind::Information);
        return;
    }
    {
        db::Query encerramento(&sharedConnection());
        encerramento.setSql(pesagem::encerramentoLote());
        encerramento.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(m_loteCarregado);
        encerramento.open();
        if (!encerramento.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull()) {
            // Closed by another station since the screen read it: the screen shows it as it is.
            if (!m_situacaoLida.encerrado())
                B_LocalizaClick(B_Localiza);
            avisaLoteEncerrado();
            return;
        }
    }
    const int linha = MainTable->recNo();
    auto detalhe = std::make_unique<TF_CarcacaPesagemDetalhe>(contexto(), *MainTable);
    try {
        if (sender == B_Novo) {
            detalhe->NovoRegistro(*MainTable);
        } else if (sender == B_Exclui) {
            // A carcass read from a file goes with its import; one generated in the same lot may go.
            if (MainTable->hasCurrentRecord() &&
                MainTable->fieldByName(QStringLiteral("IMPORTADA")).asFloat() > 0)
                throw db::AppError(tr("Atenção! Utilize a opção Desfazer Importação para Lotes "
                                      "com Pesagens de Abate Importadas "));
            detalhe->ExcluiRegistro(*MainTable, true, 0);
        } else {
            detalhe->AlteraRegistro(*MainTable);
        }
    } catch (const LoteAlterado& recusa) {
        detalhe.reset();
        recusaOutraEstacao(
            recusa.message(),
            QCoreApplication::translate("TF_CarcacaPesagem", "A carcaça %1 não foi excluída.")
                .arg(NumeroCarcaca(MainTable->fieldByName(QStringLiteral("CARCACA1")).asFloat())));
        return;
    } catch (const db::RowConflict& conflito) {
        detalhe.reset();
        conflitoCarcaca(conflito, sender == B_Exclui);
        return;
    } catch (...) {
        // The screen goes and the list shows what the server holds before the failure is shown.
        detalhe.reset();
        ui::runGuarded([this]() { B_LocalizaClick(B_Localiza); });
        throw;
    }
    detalhe.reset();
    B_LocalizaClick(B_Localiza);
    // The operator goes on where he was: the row below a deleted one, or the same row.
    if (const int rows = MainTable->recordCount(); rows > 0 && linha > 0)
        MainTable->setRecNo(std::min(linha, rows - 1));
}

void TF_CarcacaPesagem::MainTableBeforeDelete(db::Query& dataSet) {
    // The delete's transaction re-checks the lot before anything of it is touched.
    ConfereLote(sharedConnection(), m_loteCarregado, m_situacaoLida);
    if (LeConfiguracao(QStringLiteral("GERAR_ESTOQUE_ABATE")).toString() != QLatin1String("P") ||
        dataSet.fieldByName(QStringLiteral("LIBERADO_ENTRADA")).asFloat() != 1)
        return;
    try {
        EstornaQuarteioLote();
    } catch (const db::Abort&) {
        throw;
    } catch (...) {
        // The delete goes on; the operator learns that the stock was not reversed.
        ui::messageBox(tr("Erro ao Estornar o Quarteio das Carcaças") +
                           ui::exceptionMessage(std::current_exception()),
                       ui::MessageKind::Error);
    }
}

void TF_CarcacaPesagem::Verifica_Parametros() {
    const bool bandaB =
        Q_Parametro->active() && Q_Parametro->hasCurrentRecord() &&
        Q_Parametro->fieldByName(QStringLiteral("UTILIZA_DESCLASSIFICACAO_BANDA")).asFloat() != 0;
    DBGrid1->column(ColDestinoB).visible = bandaB;
    DBGrid1->setColumnHidden(ColDestinoB, !bandaB);
}

// ---- closing and reopening of the lot's weighing

void TF_CarcacaPesagem::SpeedButton3Click(QObject*) {
    // Every click is audited before anything is asked, whatever follows.
    // The audit names the action as the suite's other stations read it, whatever the language.
    Log_Velko = QStringLiteral("(") +
                (m_botaoEncerra ? QStringLiteral("Encerrar") : QStringLiteral("Liberar")) +
                QStringLiteral(") - Lote: ") +
                (m_loteCarregado == 0 ? QString() : db::Variant::formatNumber(m_loteCarregado)) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") +
                DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    GravaLogAuditoria(Log_Velko, QStringLiteral("update"), QStringLiteral("F_CarcacaPesagem"));

    // A weight being typed in the list and a lot typed in the field are taken over first; the
    // action then works on the lot loaded on the screen, never on a number typed beside it.
    const double antes = m_loteCarregado;
    GravaEdicaoPendente();
    const double lote = loteDaTela();
    if (lote == 0) {
        ui::messageBox(tr("É Necessário Informar o Lote!"), ui::MessageKind::Warning);
        throw db::Abort();
    }
    // Another lot came onto the screen: its own state says what may be done with it.
    if (lote != antes || !SpeedButton3->isEnabled())
        return;

    if (!Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        liberaLote(lote);
    else
        encerraLote(lote);
    // The totals are read again also after a No.
    reopenTotal();
    // The questions and the dead count took the focus; without this it falls to the first field of
    // the screen, the production line, where the next key would change it.
    DBGrid1->setFocus();
}

void TF_CarcacaPesagem::liberaLote(double lote) {
    if (!LeAcertoLote(sharedConnection(), lote).liberacaoFaturamento.isNullOrEmpty()) {
        ui::messageBox(tr("Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não "
                          "pode ser alterado.\nPara alterá-lo, é preciso Desfazer a Liberação "
                          "da Ordem de Compra para o Faturamento."),
                       tr("Atenção"), QMessageBox::Warning);
        throw db::Abort();
    }
    if (ui::messageBox(tr("Este processo irá remover os Preços do Lote! Deseja continuar?"),
                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    // The reopening and the reversal of the quartering are one transaction.
    acaoNoLote(tr("O lote %1 não foi liberado: nada foi alterado.").arg(db::Variant::formatNumber(lote)),
               [this, lote]() { LiberaLote(sharedConnection(), lote, m_situacaoLida, empresaDaTela()); });
    B_LocalizaClick(B_Localiza);
}

void TF_CarcacaPesagem::encerraLote(double lote) {
    if (ui::messageBox(tr("Deseja Encerrar o Lote?"), ui::MessageKind::Confirmation,
                       ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    // A carcass still at 0 would go into stock at 0: the operator decides knowing how many.
    if (const int semPeso = CarcacasSemPeso(sharedConnection(), lote); semPeso > 0) {
        const QString numero = db::Variant::formatNumber(lote);
        const QString texto =
            semPeso == 1 ? tr("1 carcaça do lote %1 ainda está com peso 0.").arg(numero)
                         : tr("%1 carcaças do lote %2 ainda estão com peso 0.").arg(semPeso).arg(numero);
        if (ui::messageBox(texto + QLatin1Char('\n') + tr("Deseja encerrar o lote assim mesmo?"),
                           ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
            return;
    }
    if (Q_Parametro->fieldByName(QStringLiteral("INFORMAR_ANIMAIS_MORTOS")).asFloat() == 1 &&
        !informaMortos(lote))
        return;
    // The closing and the quartering of the carcasses are one transaction.
    acaoNoLote(tr("O lote %1 não foi encerrado: nada do encerramento foi gravado.")
                   .arg(db::Variant::formatNumber(lote)),
               [this, lote]() { EncerraLote(sharedConnection(), lote, m_situacaoLida, empresaDaTela()); });
    B_LocalizaClick(B_Localiza);
}

bool TF_CarcacaPesagem::informaMortos(double lote) {
    MainTable->close();
    MainTable->open();
    // The lot-level columns repeat on every carcass; a lot without carcasses has none to read them
    // from, and its pens say how many animals died.
    db::Query& carcacas = MainTableCompleta(); // the lot's, whatever a filter leaves in the list
    const auto daLista = [&carcacas](const char* name) {
        return carcacas.hasCurrentRecord() ? carcacas.fieldByName(QLatin1String(name)).value()
                                           : db::Variant::null();
    };
    db::Variant mortosCurral = daLista("QUANTIDADE_MORTO");
    if (!carcacas.hasCurrentRecord()) {
        db::Query curral(&sharedConnection());
        curral.setSql(encerramento::mortosCurral());
        curral.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
        curral.open();
        mortosCurral = curral.fieldByName(QStringLiteral("QUANTIDADE_MORTO")).value();
    }

    // Released when the count is done, also when a step on the way fails.
    auto tela = std::make_unique<TF_LoteAbateQuantidadeMortos>();
    db::Query& registro = *tela->MainTable;
    registro.close();
    registro.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    registro.open();
    registro.edit();
    const auto preenche = [&registro](const char* name, const db::Variant& value) {
        registro.fieldByName(QLatin1String(name)).setValue(value);
    };
    const double viagem = mortosCurral.toDouble();
    const double sequestro = daLista("QUANTIDADE_MORTOS_SEQUESTRO").toDouble();
    const double pesoViagem = daLista("PESO_MORTOS_VIAGEM").toDouble();
    const double pesoSequestro = daLista("PESO_MORTOS_SEQUESTRO").toDouble();
    preenche("QTDE_MORTOS_VIAGEM", viagem);
    preenche("QTDE_MORTOS_SEQUESTRO", sequestro);
    preenche("TOTAL_MORTOS", viagem + sequestro);
    preenche("PESO_MORTOS_VIAGEM", pesoViagem);
    preenche("PESO_MORTOS_SEQUESTRO", pesoSequestro);
    preenche("PESO_TOTAL_MORTOS", pesoViagem + pesoSequestro);
    preenche("CODIGO_EMPRESA", empresaDaTela());
    preenche("QTDE_PESADAS", daLista("QTDE_PESADAS").toDouble());
    tela->AlteraRegistro(registro);
    return tela->vConfirmado;
}

// ---- checks of the lot and of the storage addresses, called by the generation screen

bool TF_CarcacaPesagem::VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade) {
    const bool mortos = Q_Parametro->fieldByName(QStringLiteral("INFORMAR_ANIMAIS_MORTOS")).asFloat() != 0;
    const pesagem::VerificacaoLote v =
        pesagem::VerificaLoteEsgotado(sharedConnection(), p_IdLoteAbate, p_Quantidade, mortos);
    using Veredicto = pesagem::VerificacaoLote::Veredicto;
    switch (v.veredicto) {
    case Veredicto::Cabe:
        return false;
    case Veredicto::Perguntar:
        return ui::messageBox(v.mensagem, ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) !=
               QMessageBox::Yes;
    case Veredicto::Recusado:
        break;
    }
    ui::messageBox(v.mensagem, ui::MessageKind::Warning);
    return true;
}

void TF_CarcacaPesagem::VerificaCamaraEndereco(double P_id_endereco_almoxarifado) {
    endereco::VerificaCamaraEndereco(sharedConnection(), P_id_endereco_almoxarifado);
}

bool TF_CarcacaPesagem::F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) {
    endereco::ValidaEndereco(sharedConnection(), P_id_endereco_almoxarifado, P_Id_Especie_Gado);
    return true;
}

QString TF_CarcacaPesagem::validaEndereco(bool pValida, double pEndereco) {
    if (lote() <= 0) {
        ui::messageBox(tr("É necessário informar o Lote!"), ui::MessageKind::Error);
        return {};
    }
    // An incomplete date is no date: the statement is never built from it.
    if (!dataAbate().isValid()) {
        ui::messageBox(tr("É necessário informar a Data de Abate!"), ui::MessageKind::Error);
        return {};
    }
    const db::Variant empresa = empresaDaTela();
    if (pValida)
        return endereco::EnderecoDisponivel(sharedConnection(), empresa, dataAbate(), pEndereco);
    return endereco::enderecosDisponiveis(empresa.isNull() ? QStringLiteral("NULL")
                                                           : db::Variant::formatNumber(empresa.toDouble()),
                                          dataAbate().toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace velko
