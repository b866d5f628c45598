#pragma once

#include "weighing/import/VerificacaoArquivo.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velko {

// The outcome of a scale file's check: every problem with its line, field, value as read and
// message, the summary of what the file holds, and the list saved as CSV on request.
class TF_VerificacaoArquivo : public QDialog {
    Q_OBJECT
public:
    TF_VerificacaoArquivo(VerificacaoArquivo verificacao, const QString& arquivo, QWidget* parent = nullptr);

    QLabel* Label_Situacao;
    QTableWidget* Grid_Problemas;
    QLabel* Label_Resumo;
    QPushButton* bSalvarCsv;
    QPushButton* bFechar;

    const VerificacaoArquivo& verificacao() const { return m_verificacao; }
    // Writes the problem list to path; false (with a message shown) when it cannot be written.
    bool salvaCsv(const QString& path);

private:
    void bSalvarCsvClick();

    VerificacaoArquivo m_verificacao;
    QString m_arquivo;
};

} // namespace velko
