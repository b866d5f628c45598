#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// Every statement the weighing module runs, by name, as the module writes it (line by line, padding
// included). The statement files stay where their callers read them; this list names each one
// once, so that checks and tools see what the module runs rather than a copy of it.
namespace velko::catalogo {

struct Declaracao {
    QString nome;
    QStringList linhas;
};

// Statements the program writes with values (searches of a company's addresses, of a gender
// class's weight classes) are given with the first company, gender class 1 and diaAbate.
std::vector<Declaracao> declaracoes(const QDate& diaAbate);

// The statement named nome; empty lines when there is none.
QStringList declaracao(const QString& nome, const QDate& diaAbate);

} // namespace velko::catalogo
