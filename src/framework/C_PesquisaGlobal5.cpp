/*
 * Runs a caller's SQL as a subselect in a modal list, optionally filtered by a word search on one
 * column, and returns one column of the confirmed row. Open builds the statement with a WHERE
 * marker and an ORDER BY marker. runSearch replaces whatever lies between the markers with a
 * parametrized condition from searchCondition, and DBGrid1TitleClick swaps the ORDER BY. Buttons,
 * menu actions, the grid double-click and previewed keys all lead to B_LocalizaClick, B_OKClick or
 * B_CancelaClick, which set m_result before the dialog closes. QueryAfterOpen runs after each open
 * to retitle the columns, hide ROWID and widen the dialog.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velko {

// QPointer clears itself when the dialog is destroyed, so users can test it before use.
constinit QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;

namespace {

// Both markers are SQL comments, so the statement runs as is while they are present; runSearch
// finds them to know where the condition goes.
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// Scans from the end so the wrapper's own marker lines win over any matching text inside the
// caller's SQL line. Returns -1 when the text is absent.
int lastLineWith(const QStringList& lines, const QString& text) {
    for (int i = lines.size() - 1; i >= 0; --i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// What an item of the column or operator lists stands for: its data, or its text when it has none.
QString chosen(const QComboBox* list) {
    // ComboBox1 items carry the field name as data, so translated titles never reach the SQL.
    const QVariant data = list->currentData();
    return data.isValid() ? data.toString() : list->currentText();
}

} // namespace

// Bound as ":PESQUISA" in every condition line.
const QString TF_PesquisaGlobal5::searchParameter = QStringLiteral("PESQUISA");

QString TF_PesquisaGlobal5::columnTitle(const QString& column) {
    // The screens mark their statements' column names for this context; others show as named.
    return QCoreApplication::translate("velko::TF_PesquisaGlobal5", column.toUtf8().constData());
}

// Positions 0 to 2 are the LIKE forms handled in searchCondition's switch. From index 3 on, the
// name itself is the SQL comparison, so reordering breaks the search.
QStringList TF_PesquisaGlobal5::operatorNames() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// For example, column NOME, operatorIndex 2, caseMode 0 and text " silva " give "WHERE
// Upper(<quoted NOME>) LIKE :PESQUISA" with the value "%SILVA%". The typed text is only ever bound
// as a value; only the quoted column name enters the SQL text.
TF_PesquisaGlobal5::Condition TF_PesquisaGlobal5::searchCondition(const QString& column, int operatorIndex,
                                                                  int caseMode, const QString& text) {
    // Trimming comes before the wildcards are added, so spaces around the text never become part
    // of the pattern.
    QString value = text.trimmed();
    QString expression = quotedIdentifier(column);
    if (caseMode == 0) {
        value = value.toUpper();
        expression = QStringLiteral("Upper(%1)").arg(expression);
    } else if (caseMode == 1) {
        value = value.toLower();
        expression = QStringLiteral("Lower(%1)").arg(expression);
    }
    QString comparison;
    switch (operatorIndex) {
    case 0:
        comparison = QStringLiteral("LIKE");
        value += QLatin1Char('%');
        break;
    case 1:
        comparison = QStringLiteral("LIKE");
        value.prepend(QLatin1Char('%'));
        break;
    case 2:
        comparison = QStringLiteral("LIKE");
        value = QLatin1Char('%') + value + QLatin1Char('%');
        break;
    default:
        // An unknown index such as -1 falls back to "=".
        comparison = operatorNames().value(operatorIndex, QStringLiteral("="));
        break;
    }
    return {QStringLiteral("WHERE %1 %2 :%3").arg(expression, comparison, searchParameter), value};
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(tr("Pesquisa "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(540, 438);

    auto* bar = Panel_ToolBar;
    B_OK =
        bar->addButton(QStringLiteral("B_OK"), tr("&OK"), {}, ui::standardGlyph(QStyle::SP_DialogOkButton));
    B_Cancela = bar->addButton(QStringLiteral("B_Cancela"), tr("&Cancela"), {},
                               ui::standardGlyph(QStyle::SP_DialogCancelButton));
    Panel_Separator_2 = bar->addDivider(QStringLiteral("Panel_Separator_2"), 8);
    B_Localiza =
        bar->addButton(QStringLiteral("B_Localiza"), tr("&Localizar"), QStringLiteral("Localiza um registro"),
                       ui::standardGlyph(QStyle::SP_FileDialogContentsView));
    // Enabled only while Word_Search has text; the textChanged handler below and Open keep it in
    // step.
    B_Localiza->setEnabled(false);

    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    Panel1 = new QWidget(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Added as plain text; the retranslateUi call at the end gives each item its untranslated name
    // as data.
    ComboBox2->addItems(operatorNames());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    row1->addWidget(ComboBox1, 2);
    row1->addWidget(ComboBox2, 1);
    row1->addWidget(Word_Search, 3);
    auto* row2 = new QHBoxLayout;
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Upper case is the default, which caseMode() reports as 0.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    row2->addWidget(RadioMaiuscula);
    row2->addWidget(RadioMinuscula);
    row2->addWidget(RadioIdentico);
    row2->addStretch(1);
    panelLayout->addLayout(row1);
    panelLayout->addLayout(row2);
    layout->addWidget(Panel1);

    // Created with the library, before the host hands over its connection: the query takes it at Open.
    Query = new db::Query(nullptr, this);
    Query->setObjectName(QStringLiteral("Query"));
    DBGrid1 = new ui::DbGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setEnterMovesColumn(false);
    DBGrid1->setQuery(Query);
    layout->addWidget(DBGrid1, 1);
    // The ROWID column of a statement stays out of sight.
    Query->afterOpen = [this](db::Query&) { QueryAfterOpen(); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(tr("&Localizar"));
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(tr("OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    // Return is also Localizar1's shortcut. previewKey chooses between the two by which control
    // has focus.
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(tr("Cancela"));
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(tr("Localizar"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    // Right-clicking the dialog or the grid opens PopupMenu1; right-clicking the search text opens
    // PopupMenu2.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });

    connect(B_OK, &QAbstractButton::clicked, this, ui::guarded(this, [this]() { B_OKClick(B_OK); }));
    connect(B_Cancela, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_CancelaClick(B_Cancela); }));
    connect(B_Localiza, &QAbstractButton::clicked, this,
            ui::guarded(this, [this]() { B_LocalizaClick(B_Localiza); }));
    connect(Pesquisar1, &QAction::triggered, this,
            ui::guarded(this, [this]() { B_LocalizaClick(Pesquisar1); }));
    connect(Localizar1, &QAction::triggered, this,
            ui::guarded(this, [this]() { B_LocalizaClick(Localizar1); }));
    connect(OK1, &QAction::triggered, this, ui::guarded(this, [this]() { B_OKClick(OK1); }));
    connect(Cancela1, &QAction::triggered, this, ui::guarded(this, [this]() { B_CancelaClick(Cancela1); }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            ui::guarded(this, [this](int column) { DBGrid1TitleClick(column); }));
    // A double-click confirms the current row, just as OK does.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guarded(this, [this]() { B_OKClick(DBGrid1); }));

    // The keyboard table: the dialog sees the keys before the focused control does.
    setKeyPreview(true);
    // Called here so the operator items get their data before any search reads them.
    retranslateUi();
}

// Undoes the key preview and detaches the callback before teardown, because Query, as a child,
// outlives this destructor body and must not call QueryAfterOpen on a half-destroyed dialog.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    setKeyPreview(false);
    Query->afterOpen = nullptr;
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    // Titles in the active language before the columns take their widths from them.
    for (int i = 0; i < Query->fieldCount(); ++i) {
        db::Field& f = Query->field(i);
        f.displayLabel = columnTitle(f.fieldName());
    }
    // Each open sets every column's hidden state again, so a column hidden for an earlier
    // statement shows once more.
    for (int i = 0; i < DBGrid1->queryModel()->columnCount(); ++i)
        if (db::Field* f = DBGrid1->queryModel()->fieldOf(i))
            DBGrid1->setColumnHidden(i, m_hideRowid && f->fieldName().toUpper() == QLatin1String("ROWID"));
    // Names are read whole: every column as wide as what it shows, the dialog wider when it needs
    // to, within the screen.
    int total = DBGrid1->verticalHeader()->width() + 2 * DBGrid1->frameWidth() +
                DBGrid1->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < DBGrid1->queryModel()->columnCount(); ++i)
        if (!DBGrid1->isColumnHidden(i)) {
            DBGrid1->resizeColumnToContents(i);
            total += DBGrid1->columnWidth(i);
        }
    const int wanted = total + 12; // the margins of the working area around the list
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    // The cap leaves 40 pixels of the screen free. With no screen at all there is no cap, and the
    // dialog only ever grows here.
    const int room = where ? where->availableGeometry().width() - 40 : wanted;
    if (wanted > width())
        resize(std::min(wanted, room), height());
}

void TF_PesquisaGlobal5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    Pesquisar1->setText(tr("&Localizar"));
    // The operators that are words; each item keeps its operator, which is what the search reads.
    static const char* const words[] = {QT_TR_NOOP("Iniciado"), QT_TR_NOOP("Finalizado"),
                                        QT_TR_NOOP("Contendo")};
    // The first pass stores each item's text as its data. Later passes keep that data and change
    // only the visible text, because runSearch reads the data.
    for (int i = 0; i < ComboBox2->count(); ++i) {
        if (!ComboBox2->itemData(i).isValid())
            ComboBox2->setItemData(i, ComboBox2->itemText(i));
        const QString op = ComboBox2->itemData(i).toString();
        for (const char* w : words)
            if (op == QLatin1String(w))
                ComboBox2->setItemText(i, tr(w));
    }
    // Only items with data are retitled, which are the ones Open filled from field names.
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (ComboBox1->itemData(i).isValid())
            ComboBox1->setItemText(i, columnTitle(ComboBox1->itemData(i).toString()));
    titulaColunas();
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}

// Does nothing before the first open. Otherwise it reruns the title and width pass, then tells the
// view that every header changed; std::max keeps the range valid when there are no fields.
void TF_PesquisaGlobal5::titulaColunas() {
    if (!Query->active())
        return;
    QueryAfterOpen();
    if (DBGrid1->model())
        emit DBGrid1->model()->headerDataChanged(Qt::Horizontal, 0, std::max(0, Query->fieldCount() - 1));
}

int TF_PesquisaGlobal5::caseMode() const {
    if (RadioMinuscula->isChecked())
        return 1;
    if (RadioIdentico->isChecked())
        return 2;
    return 0;
}

db::Variant TF_PesquisaGlobal5::Open(const QString& sql, int resultField, int defaultField,
                                     int defaultOperator, pgStyle style, const QString& orderField) {
    // The connection is set on every call, because the dialog exists before the host provides its
    // shared connection.
    Query->setConnection(&sharedConnection());
    Query->close();
    // For example, sql "SELECT ID, NOME FROM CLIENTE" becomes "SELECT * FROM (", that line, ")",
    // then the two markers and an optional ORDER BY. Calling with resultField 1, defaultField 2
    // and defaultOperator 3 preselects NOME and "Contendo", and OK returns the row's ID.
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhereMarker,
                      kOrderMarker};
    if (!orderField.isEmpty())
        lines << QStringLiteral("ORDER BY ") + quotedIdentifier(orderField.trimmed());
    Query->setSql(lines);
    Query->open();
    m_resultField = resultField;
    // Cleared before exec, so closing the window by other means returns Null.
    m_result = db::Variant::null();
    m_wordSearch = style == pgWordSearch;
    if (m_wordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        const QStringList names = Query->fieldNames();
        ComboBox1->clear();
        for (const QString& name : names)
            ComboBox1->addItem(columnTitle(name), name);
        int rowid = -1;
        for (int i = 0; i < names.size(); ++i)
            if (names[i].toUpper() == QLatin1String("ROWID"))
                rowid = i;
        // The preselection counts every column, ROWID included; the entry goes afterwards.
        ComboBox1->setCurrentIndex(defaultField - 1);
        if (rowid >= 0 && m_hideRowid)
            ComboBox1->removeItem(rowid);
        ComboBox2->setCurrentIndex(defaultOperator - 1);
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
    }
    // The search text is not cleared between calls, so text left from the last call enables the
    // button at once.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    // Called after the visibility settings so a subclass can override them.
    beforeExec();
    exec();
    // Copied before Query closes; exec() blocks until accept or reject.
    const db::Variant result = m_result;
    Query->close();
    return result;
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* e) {
    TF_Global_Form5::showEvent(e);
    if (m_wordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
        // One-shot: event() consumes the flag on the next activation.
        m_selectOnActivation = true;
    } else {
        DBGrid1->setFocus();
    }
}

// The window system hands the focus to the search text again when it activates the window, and
// that moves the caret: the text is selected once more after it.
bool TF_PesquisaGlobal5::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && m_selectOnActivation) {
        m_selectOnActivation = false;
        // Queued, so the text is selected after the activation's own focus handling has placed the
        // caret.
        QMetaObject::invokeMethod(
            Word_Search,
            [this]() {
                if (Word_Search->hasFocus())
                    Word_Search->selectAll();
            },
            Qt::QueuedConnection);
    }
    return TF_Global_Form5::event(e);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*) {
    // Does nothing in list-only mode or before any statement is set.
    if (!m_wordSearch || Query->sql().isEmpty())
        return;
    runSearch();
}

void TF_PesquisaGlobal5::runSearch(const QStringList& extraLines) {
    ui::WaitCursor wait;
    QStringList lines = Query->sql();
    const int whereAt = lastLineWith(lines, kWhereMarker);
    const int orderAt = lastLineWith(lines, kOrderMarker);
    if (whereAt < 0 || orderAt < whereAt)
        return;
    // Removes the WHERE marker and any earlier condition, up to but not including the ORDER BY
    // marker. For example, in [SELECT, sql, ), WHERE-marker, ORDER-marker] whereAt is 3 and
    // orderAt is 4; the result is [..., WHERE-marker, condition, extras..., ORDER-marker].
    lines.erase(lines.begin() + whereAt, lines.begin() + orderAt);
    // The operator is looked up by name, so subclasses can order their items differently. A name
    // not in the list gives -1, which means "=".
    const Condition condition = searchCondition(chosen(ComboBox1), operatorNames().indexOf(chosen(ComboBox2)),
                                                caseMode(), Word_Search->text());
    // Inserting in reverse at the same position keeps the extra lines in their given order, right
    // after the condition inserted next.
    for (auto it = extraLines.rbegin(); it != extraLines.rend(); ++it)
        lines.insert(whereAt, *it);
    lines.insert(whereAt, condition.line);
    lines.insert(whereAt, kWhereMarker);
    Query->setSql(lines);
    // Always a character value, whatever it looks like.
    Query->paramByName(searchParameter).setDataType(db::FieldType::Text);
    Query->paramByName(searchParameter).setAsString(condition.value);
    Query->open();
    // With auto-confirm on, exactly one row confirms and closes at once; otherwise the cursor
    // starts on the first row.
    if (m_autoConfirm && Query->recordCount() == 1)
        B_OKClick(nullptr);
    else
        Query->first();
}

void TF_PesquisaGlobal5::B_OKClick(QObject*) {
    // resultField counts from 1. With no row, or a field out of range, the result is Null, but the
    // dialog still accepts.
    if (Query->active() && Query->hasCurrentRecord() && m_resultField >= 1 &&
        m_resultField <= Query->fieldCount())
        m_result = Query->field(m_resultField - 1).value();
    else
        m_result = db::Variant::null();
    accept();
}

void TF_PesquisaGlobal5::B_CancelaClick(QObject*) {
    m_result = db::Variant::null();
    reject();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) {
    ui::WaitCursor wait;
    // fieldOf returns null for a view column without a field, which leaves the order unchanged.
    db::Field* field = DBGrid1->queryModel()->fieldOf(column);
    if (!field)
        return;
    replaceOrderBy(*Query, field->fieldName());
    Query->open();
}

QWidget* TF_PesquisaGlobal5::previewedControl() const {
    // The dialog's own focus child: the keys count even before the window system activates it.
    return focusWidget();
}

bool TF_PesquisaGlobal5::previewKey(QKeyEvent* key) {
    if (!isVisible())
        return false;
    QWidget* focused = focusWidget();
    // Any modifier other than the keypad one leaves the key to the focused control.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused == Word_Search) {
            ui::runGuarded([this]() {
                B_LocalizaClick(Localizar1);
                // The search may have already confirmed and closed the dialog, so focus moves to
                // the grid only while it is still visible.
                if (isVisible())
                    DBGrid1->setFocus();
            });
        } else {
            ui::runGuarded([this]() { B_OKClick(OK1); });
        }
        return true;
    case Qt::Key_F3:
        if (Pesquisar1->isEnabled())
            ui::runGuarded([this]() { B_LocalizaClick(Pesquisar1); });
        // F3 is consumed even when word search is off.
        return true;
    case Qt::Key_Escape:
        ui::runGuarded([this]() { B_CancelaClick(Cancela1); });
        return true;
    default:
        return false;
    }
}

} // namespace velko
