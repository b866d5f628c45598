<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>velko::ui::DbNavigator</name>
    <message>
        <source>Primeiro registro</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Registro anterior</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <source>Próximo registro</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Último registro</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Alterar registro</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Gravar alteração</source>
        <translation>Post edit</translation>
    </message>
    <message>
        <source>Cancelar alteração</source>
        <translation>Cancel edit</translation>
    </message>
    <message>
        <source>Atualizar dados</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Excluir registro?</source>
        <translation>Delete record?</translation>
    </message>
</context>
<context>
    <name>velko::ui::DisplayFormat</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>velko::ui::MessageBox</name>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>ConferenciaLote</name>
    <message>
        <source>O lote %1 foi encerrado em %2 em outra estação.</source>
        <translation>Lot %1 was closed on %2 at another station.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2 por %3 em outra estação.</source>
        <translation>Lot %1 was closed on %2 by %3 at another station.</translation>
    </message>
    <message>
        <source>O lote %1 foi excluído em outra estação.</source>
        <translation>Lot %1 was deleted at another station.</translation>
    </message>
    <message>
        <source>O lote %1 foi reaberto em outra estação.</source>
        <translation>Lot %1 was reopened at another station.</translation>
    </message>
    <message>
        <source>O lote %1 recebeu pesagens importadas em outra estação.</source>
        <translation>Lot %1 received imported weighings at another station.</translation>
    </message>
    <message>
        <source>A importação das pesagens do lote %1 foi desfeita em outra estação.</source>
        <translation>The import of the weighings of lot %1 was undone at another station.</translation>
    </message>
</context>
<context>
    <name>ConflitoCarcaca</name>
    <message>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>A carcaça %1 já tinha sido excluída em outra estação.</source>
        <translation>Carcass %1 had already been deleted at another station.</translation>
    </message>
    <message>
        <source>A carcaça %1 foi excluída em outra estação.</source>
        <translation>Carcass %1 was deleted at another station.</translation>
    </message>
    <message>
        <source>A sua correção (%1) não foi gravada.</source>
        <translation>Your correction (%1) was not saved.</translation>
    </message>
    <message>
        <source>A carcaça %1 foi alterada em outra estação:</source>
        <translation>Carcass %1 was changed at another station:</translation>
    </message>
    <message>
        <source>%1: era %2 e agora é %3</source>
        <translation>%1: was %2 and is now %3</translation>
    </message>
    <message>
        <source>A sua alteração não foi gravada.</source>
        <translation>Your change was not saved.</translation>
    </message>
    <message>
        <source>Os valores atuais estão na tela: informe a correção novamente, se ainda for preciso.</source>
        <translation>The current values are on the screen: type the correction again if it is still needed.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <source>A importação do lote %1 não foi desfeita: nenhuma carcaça foi excluída.</source>
        <translation>The import of lot %1 was not undone: no carcass was deleted.</translation>
    </message>
    <message>
        <source>1 carcaça do lote %1 ainda está com peso 0.</source>
        <translation>1 carcass of lot %1 still weighs 0.</translation>
    </message>
    <message>
        <source>%1 carcaças do lote %2 ainda estão com peso 0.</source>
        <translation>%1 carcasses of lot %2 still weigh 0.</translation>
    </message>
    <message>
        <source>Deseja encerrar o lote assim mesmo?</source>
        <translation>Close the lot anyway?</translation>
    </message>
    <message>
        <source>O lote %1 não foi encerrado: nada do encerramento foi gravado.</source>
        <translation>Lot %1 was not closed: nothing of the closing was stored.</translation>
    </message>
    <message>
        <source>O lote %1 não foi liberado: nada foi alterado.</source>
        <translation>Lot %1 was not reopened: nothing was changed.</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 (%2) continua na lista: saia da linha para gravá-la.</source>
        <translation>The correction of carcass %1 (%2) is still in the list: leave the row to save it.</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 (%2) não foi gravada.</source>
        <translation>The correction of carcass %1 (%2) was not saved.</translation>
    </message>
    <message>
        <source>A carcaça %1 não foi excluída.</source>
        <translation>Carcass %1 was not deleted.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <source>As alterações da carcaça %1 não foram gravadas.</source>
        <translation>The changes to carcass %1 were not saved.</translation>
    </message>
</context>
<context>
    <name>AcoesLote</name>
    <message>
        <source>A pesagem do lote %1 não está encerrada.</source>
        <translation>The weighing of lot %1 is not closed.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.</source>
        <translation>Attention! Lot %1 belongs to a closed settlement and cannot be reopened.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é possível desfazer a importação antes de estorná-los. Nada foi excluído.</source>
        <translation>Attention! Lot %1 still has %2 carcass quarters in stock; the import cannot be undone before they are reversed. Nothing was deleted.</translation>
    </message>
</context>
</TS>
