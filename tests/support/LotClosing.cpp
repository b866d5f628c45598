/*
 * Seeds lots with carcass rows and scripts the lot-closing dialogue. answerClosing watches for the
 * first modal and, if it is a message box, records it. It then starts a second watcher for the
 * dead-animal count screen, and only after that clicks Yes.
 */
#include "support/LotClosing.h"

#include "support/ModalAnswer.h"
#include "support/TestDatabase.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace velko::test {

void addCarcasses(TestDatabase& db, int lot, int firstId, int count) {
    // Each id gets two consecutive numbers, 2*id-1 and 2*id; for example, id 3 gives 5 and 6. Rows
    // numbered from different firstIds therefore never share a number.
    for (int id = firstId; id < firstId + count; ++id)
        db.exec(QStringLiteral("insert into VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, "
                               "ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, "
                               "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ORIGEM) "
                               "values (:ID, :L, 1, :A, :B, 120, 120, 112, 1, 1, 'M')"),
                TestDatabase::params({{QStringLiteral("ID"), id},
                                      {QStringLiteral("L"), lot},
                                      {QStringLiteral("A"), 2 * id - 1},
                                      {QStringLiteral("B"), 2 * id}}));
}

void answerClosing(SeenBox* question, std::function<void(TF_LoteAbateQuantidadeMortos*)> onScreen) {
    whenModal([question, onScreen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A window that is not a message box is closed unanswered, and onScreen is never called.
        if (!box) {
            modal->close();
            return;
        }
        if (question) {
            question->shown = true;
            question->title = box->windowTitle();
            question->text = box->text();
        }
        // This is registered before the click, while the box is still the active modal, so the
        // watcher skips the box and waits for the next window. If that window opens inside the
        // click, code placed after the click would run only once the window had closed.
        whenModal([onScreen](QWidget* screen) {
            if (auto* count = qobject_cast<TF_LoteAbateQuantidadeMortos*>(screen))
                onScreen(count);
            else
                screen->close();
        });
        box->button(QMessageBox::Yes)->click();
    });
}

} // namespace velko::test
