<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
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
    <message>
        <source>&amp;Remover filtro</source>
        <translation>&amp;Remove filter</translation>
    </message>
    <message>
        <source>Mostra todas as linhas da lista de novo</source>
        <translation>Shows every row of the list again</translation>
    </message>
    <message>
        <source>Lista filtrada (%1 de %2 linhas): %3</source>
        <translation>Filtered list (%1 of %2 rows): %3</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>
Linha %1: %2</source>
        <translation>
Row %1: %2</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTAINS</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>NOT EQUAL</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>ENDS WITH</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>STARTS WITH</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>GREATER OR EQUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>LESS OR EQUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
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
    <name>velko</name>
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
<context>
    <name>velko::PesoCellDelegate</name>
    <message>
        <source>O %1 da carcaça não é um número: %2
Informe um peso igual ou maior que zero.</source>
        <translation>The carcass %1 is not a number: %2
Enter a weight of zero or more.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagem</name>
    <message>
        <source>Carcaça Pesagem</source>
        <translation>Carcass Weighing</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Close Lot</translation>
    </message>
    <message>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generate Carcasses</translation>
    </message>
    <message>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Import Carcasses</translation>
    </message>
    <message>
        <source>&amp;Configurar Importação</source>
        <translation>&amp;Configure Import</translation>
    </message>
    <message>
        <source>&amp;Resumo</source>
        <translation>S&amp;ummary</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Destino B</source>
        <translation>Destination B</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Lote %1 (sequência %2) - Abate %3 - Produtor: %4</source>
        <translation>Lot %1 (sequence %2) - Slaughter %3 - Producer: %4</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Horário de Início</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Horário de Término</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Total de Cabeças</source>
        <translation>Total Heads</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Média (Peso)</source>
        <translation>Average (Weight)</translation>
    </message>
    <message>
        <source>A data do abate não foi informada.
Informe a data do abate (dia/mês/ano).</source>
        <translation>The slaughter date was not entered.
Enter the slaughter date (day/month/year).</translation>
    </message>
    <message>
        <source>Data do abate inválida: %1
Informe uma data existente (dia/mês/ano).</source>
        <translation>Invalid slaughter date: %1
Enter a date that exists (day/month/year).</translation>
    </message>
    <message>
        <source>Lote inválido: %1
O número do lote é inteiro; informe-o sem vírgula.</source>
        <translation>Invalid lot: %1
The lot number is a whole number; enter it without a decimal mark.</translation>
    </message>
    <message>
        <source>Operação não permitida!
É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>Operation not allowed!
The slaughter schedule must be made before the weighing.</translation>
    </message>
    <message>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>Lot not found for the slaughter date entered!</translation>
    </message>
    <message>
        <source>Li&amp;berar</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Lote aberto</source>
        <translation>Lot open</translation>
    </message>
    <message>
        <source>Lote encerrado em </source>
        <translation>Lot closed on </translation>
    </message>
    <message>
        <source> por </source>
        <translation> by </translation>
    </message>
    <message>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Undo Import</translation>
    </message>
    <message>
        <source>O %1 da carcaça não foi informado.</source>
        <translation>The carcass %1 was not entered.</translation>
    </message>
    <message>
        <source>O %1 da carcaça não pode ser negativo.</source>
        <translation>The carcass %1 cannot be negative.</translation>
    </message>
    <message>
        <source>
Informe um peso igual ou maior que zero.</source>
        <translation>
Enter a weight of zero or more.</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>No weight class registered for the selected company.</translation>
    </message>
    <message>
        <source>
Corrija o peso, ou tecle Esc e responda Não para desfazer a alteração da carcaça.</source>
        <translation>
Correct the weight, or press Esc and answer No to drop the change of the carcass.</translation>
    </message>
    <message>
        <source>
Corrija o peso, ou tecle Esc para desfazer a correção.</source>
        <translation>
Correct the weight, or press Esc to drop the correction.</translation>
    </message>
    <message>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>Delete the imported carcasses? </translation>
    </message>
    <message>
        <source>Atenção! Lote não selecionado!</source>
        <translation>Attention! No lot selected!</translation>
    </message>
    <message>
        <source>A empresa %1 não tem configuração de importação de carcaças.
Peça ao administrador do sistema que a crie com:
velko-admin import-layout --db &lt;banco&gt; --company %1</source>
        <translation>Company %1 has no carcass import configuration.
Ask the system administrator to create it with:
velko-admin import-layout --db &lt;database&gt; --company %1</translation>
    </message>
    <message>
        <source>É necessário informar o lote!</source>
        <translation>The lot must be entered!</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já está encerrado. Portanto não pode ser alterado.
Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>Attention!
This lot is already closed, so it cannot be changed.
To change it, click the &quot;Reopen&quot; button.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error reversing the quartering of the carcasses</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>The Lot Must Be Entered!</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.
Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Attention!
This lot was already released for invoicing, so it cannot be changed.
To change it, undo the release of the purchase order for invoicing.</translation>
    </message>
    <message>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>This will remove the lot&apos;s prices! Do you want to continue?</translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>Close the lot?</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais informada(</source>
        <translation>Operation not allowed! The number of animals entered (</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade restante do Lote (</source>
        <translation>) exceeds what remains of the lot (</translation>
    </message>
    <message>
        <source>), (Recebidas = </source>
        <translation>), (Received = </translation>
    </message>
    <message>
        <source>) - (Pesadas = </source>
        <translation>) - (Weighed = </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!</source>
        <translation>The lot must be entered!</translation>
    </message>
    <message>
        <source>É necessário informar a Data de Abate!</source>
        <translation>The slaughter date must be entered!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de animais informada (%1) ultrapassa a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4).
O lote só será encerrado com a contagem dos animais mortos conferida.
Deseja gerar as carcaças assim mesmo?</source>
        <translation>Attention! The number of animals entered (%1) exceeds what remains of the lot (%2), (Received = %3) - (Weighed = %4).
The lot will only be closed once the count of dead animals is checked.
Generate the carcasses anyway?</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 não foi gravada.</source>
        <translation>The correction of carcass %1 was not stored.</translation>
    </message>
    <message>
        <source>O peso digitado continua na lista: saia da linha ou tecle Localiza para gravá-lo de novo; Esc o descarta.</source>
        <translation>The typed weight stays in the list: leave the row or press Localiza to store it again; Esc drops it.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não está acessível: a próxima ação tenta abri-lo de novo.</source>
        <translation>The database file cannot be reached: the next action tries to open it again.</translation>
    </message>
    <message>
        <source>O servidor de banco de dados não está acessível: a próxima ação tenta conectar de novo.</source>
        <translation>The database server cannot be reached: the next action tries to connect again.</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 ainda não foi gravada.
Sim grava de novo, Não descarta a correção, Cancelar continua na tela.</source>
        <translation>The correction of carcass %1 has not been stored yet.
Yes stores it again, No drops the correction, Cancel stays on the screen.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemConfigurar</name>
    <message>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Carcass Weighing - Configure</translation>
    </message>
    <message>
        <source>Formato do Arquivo</source>
        <translation>File Format</translation>
    </message>
    <message>
        <source>Campos de Tamanho Fixo</source>
        <translation>Fixed-Width Fields</translation>
    </message>
    <message>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Comma-Separated Fields (CSV)</translation>
    </message>
    <message>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Check Imported x Received Quantity</translation>
    </message>
    <message>
        <source>Valores Padrão</source>
        <translation>Default Values</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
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
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Animal Selecionado</source>
        <translation>Selected Animal</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclassify the age of selected animals with a chronology below </translation>
    </message>
    <message>
        <source>meses para:</source>
        <translation>months to:</translation>
    </message>
    <message>
        <source>Animais com cronologia acima de </source>
        <translation>Animals with a chronology above </translation>
    </message>
    <message>
        <source>meses</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Source Species</translation>
    </message>
    <message>
        <source>Espécie Destino</source>
        <translation>Target Species</translation>
    </message>
    <message>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclassify Female Species</translation>
    </message>
    <message>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclassify Male Species</translation>
    </message>
    <message>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>Attention! Gender not found!</translation>
    </message>
    <message>
        <source>Atenção! Este gênero </source>
        <translation>Attention! The gender </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
    <message>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>Attention! Age not found in the system!</translation>
    </message>
    <message>
        <source>Tipificação Inválida!</source>
        <translation>Invalid Typification!</translation>
    </message>
    <message>
        <source>Endereço Inválido!</source>
        <translation>Invalid Address!</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemDetalhe</name>
    <message>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Carcass Weighing Details</translation>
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
        <source>Carcaca1</source>
        <translation>Carcass1</translation>
    </message>
    <message>
        <source>Peso1</source>
        <translation>Weight1</translation>
    </message>
    <message>
        <source>Carcaça2</source>
        <translation>Carcass2</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Weight2</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! The species </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
    <message>
        <source>
Informe uma espécie ativa, ou tecle Esc para desfazer a alteração da carcaça.</source>
        <translation>
Enter an active species, or press Esc to drop the change of the carcass.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemGerar</name>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Carcaça Pesagem - Gerar</source>
        <translation>Carcass Weighing - Generate</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Quantidade de Cabeças</source>
        <translation>Number of Heads</translation>
    </message>
    <message>
        <source> Destino A</source>
        <translation> Destination A</translation>
    </message>
    <message>
        <source>Destino B</source>
        <translation>Destination B</translation>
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
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Endereço Banda A</source>
        <translation>Address Half A</translation>
    </message>
    <message>
        <source>Endereço Banda B</source>
        <translation>Address Half B</translation>
    </message>
    <message>
        <source>Atenção! Este gênero </source>
        <translation>Attention! The gender </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
    <message>
        <source>Tipificação Inválida!</source>
        <translation>Invalid Typification!</translation>
    </message>
    <message>
        <source>Ocorrência Inválida!</source>
        <translation>Invalid Occurrence!</translation>
    </message>
    <message>
        <source>Atenção!
Estação de Trabalho não cadastrada. 
Realize o cadastro da Estação antes de prosseguir!</source>
        <translation>Attention!
Workstation not registered. 
Register the workstation before going on!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Destino A</source>
        <translation>Destination A</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>The field &quot;%1&quot; must be filled in.</translation>
    </message>
    <message>
        <source>Endereço Inválido!</source>
        <translation>Invalid Address!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>No weight class registered for the selected company.</translation>
    </message>
    <message>
        <source>É necessário informar o Endereçamento.</source>
        <translation>The storage address must be entered.</translation>
    </message>
    <message>
        <source>É necessário informar o Endereçamento da Banda B</source>
        <translation>The storage address of half B must be entered</translation>
    </message>
    <message>
        <source>Atenção! O Lote foi encerrado. Nenhuma carcaça foi gerada.</source>
        <translation>Attention! The lot was closed. No carcass was generated.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <source>Importar Pesagens de Abate</source>
        <translation>Import Slaughter Weighings</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Importar Arquivo</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Check File</translation>
    </message>
    <message>
        <source>Verificar o arquivo sem importar</source>
        <translation>Check the file without importing</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Procurar o arquivo</source>
        <translation>Browse for the file</translation>
    </message>
    <message>
        <source>Aguarde, importando arquivo...</source>
        <translation>Please wait, importing file...</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Todos os arquivos (*.*);;Arquivos texto (*.txt)</source>
        <translation>All files (*.*);;Text files (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Arquivo não encontrado!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>Import the selected file?</translation>
    </message>
    <message>
        <source>Importação do arquivo concluída.</source>
        <translation>File import finished.</translation>
    </message>
</context>
<context>
    <name>velko::TF_Erro</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>velko::TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Dead Animals of the Lot</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Dead in Transit</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Dead in Sequestration</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Dead</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Number of Animals</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No destination is set for animals dead in transit in the cattle purchase parameters! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>Attention! No destination is set for animals dead in sequestration in the cattle purchase parameters! Please check!</translation>
    </message>
    <message>
        <source>&quot;Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>&quot;Attention! The number of animals dead in sequestration does not match the weighings of this lot! Please check!</translation>
    </message>
    <message>
        <source>&quot;Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>&quot;Attention! The number of animals dead in transit does not match the weighings of this lot! Please check!</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Quantidade de animais Pesadas(</source>
        <translation>&quot;Operation not allowed! The number of animals weighed (</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade Recebida(</source>
        <translation>) exceeds the number received (</translation>
    </message>
</context>
<context>
    <name>velko::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
</context>
<context>
    <name>velko::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>velko::TF_ResumoLote</name>
    <message>
        <source>Resumo do Lote %1</source>
        <translation>Summary of Lot %1</translation>
    </message>
</context>
<context>
    <name>velko::TF_VerificacaoArquivo</name>
    <message>
        <source>Verificação do Arquivo - </source>
        <translation>File Check - </translation>
    </message>
    <message>
        <source>Nenhum problema encontrado: o arquivo pode ser importado.</source>
        <translation>No problem found: the file can be imported.</translation>
    </message>
    <message>
        <source>1 problema encontrado: o arquivo não pode ser importado.</source>
        <translation>1 problem found: the file cannot be imported.</translation>
    </message>
    <message>
        <source>%1 problemas encontrados: o arquivo não pode ser importado.</source>
        <translation>%1 problems found: the file cannot be imported.</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor lido</source>
        <translation>Value read</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Salvar Lista (CSV)</source>
        <translation>&amp;Save List (CSV)</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a lista em %1:
%2</source>
        <translation>Could not save the list in %1:
%2</translation>
    </message>
</context>
<context>
    <name>velko::TPainelBalanca</name>
    <message>
        <source>EM MOVIMENTO</source>
        <translation>MOVING</translation>
    </message>
    <message>
        <source>Pausar F9</source>
        <translation>Pause F9</translation>
    </message>
    <message>
        <source>Pausa ou retoma a captura (F9)</source>
        <translation>Pauses or resumes the capture (F9)</translation>
    </message>
    <message>
        <source>De novo F10</source>
        <translation>Again F10</translation>
    </message>
    <message>
        <source>A próxima captura pesa de novo a meia-carcaça da célula atual (F10)</source>
        <translation>The next capture weighs the half carcass of the current cell again (F10)</translation>
    </message>
    <message>
        <source>Desfazer F11</source>
        <translation>Undo F11</translation>
    </message>
    <message>
        <source>Desfaz a última captura (F11)</source>
        <translation>Undoes the last capture (F11)</translation>
    </message>
    <message>
        <source>Balança...</source>
        <translation>Scale...</translation>
    </message>
    <message>
        <source>Balança desta estação</source>
        <translation>This station&apos;s scale</translation>
    </message>
    <message>
        <source>ESTÁVEL</source>
        <translation>STABLE</translation>
    </message>
</context>
<context>
    <name>velko::VerificacaoArquivo</name>
    <message>
        <source>Linhas lidas: %1 (em branco: %2)</source>
        <translation>Lines read: %1 (blank: %2)</translation>
    </message>
    <message>
        <source>Carcaças: %1</source>
        <translation>Carcasses: %1</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1, restantes após a importação: %2</source>
        <translation>Heads received: %1, remaining after the import: %2</translation>
    </message>
    <message>
        <source>Peso total: %1 kg, peso médio: %2 kg</source>
        <translation>Total weight: %1 kg, average weight: %2 kg</translation>
    </message>
    <message>
        <source>Por classe de peso: </source>
        <translation>By weight class: </translation>
    </message>
    <message>
        <source>Por destino: </source>
        <translation>By destination: </translation>
    </message>
</context>
<context>
    <name>velko::db::Connection</name>
    <message>
        <source>O arquivo do banco de dados foi movido, substituído ou removido; nada foi gravado.</source>
        <translation>The database file was moved, replaced or removed; nothing was stored.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida; nada foi gravado.</source>
        <translation>The connection to the server was lost; nothing was stored.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não pôde ser aberto; nada foi gravado.</source>
        <translation>The database file could not be opened; nothing was stored.</translation>
    </message>
    <message>
        <source>O servidor de banco de dados não responde; nada foi gravado. Tente de novo quando ele voltar.</source>
        <translation>The database server does not answer; nothing was stored. Try again when it is back.</translation>
    </message>
    <message>
        <source>Não há espaço livre no disco do banco de dados; nada foi gravado.</source>
        <translation>There is no free space on the database&apos;s disk; nothing was stored.</translation>
    </message>
    <message>
        <source>O banco de dados não aceita gravações (somente leitura); nada foi gravado.</source>
        <translation>The database takes no writes (read-only); nothing was stored.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não pôde ser lido ou gravado; nada foi gravado.</source>
        <translation>The database file could not be read or written; nothing was stored.</translation>
    </message>
    <message>
        <source>O banco de dados está bloqueado por outra estação ou programa; nada foi gravado. Tente de novo.</source>
        <translation>The database is locked by another station or program; nothing was stored. Try again.</translation>
    </message>
    <message>
        <source>O servidor recusou a gravação por falta de permissão; nada foi gravado.</source>
        <translation>The server refused the write for lack of permission; nothing was stored.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida enquanto a gravação era confirmada; confira se ela foi feita.</source>
        <translation>The connection to the server was lost while the write was being committed; check whether it was done.</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ResumoLote</name>
    <message>
        <source>Lote %1 (sequência %2), abate de %3, produtor %4</source>
        <translation>Lot %1 (sequence %2), slaughtered %3, producer %4</translation>
    </message>
    <message>
        <source>Encerrado em %1 por %2</source>
        <translation>Closed on %1 by %2</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1</source>
        <translation>Heads received: %1</translation>
    </message>
    <message>
        <source>Carcaças pesadas: %1</source>
        <translation>Carcasses weighed: %1</translation>
    </message>
    <message>
        <source> (provisório, até o encerramento do lote)</source>
        <translation> (provisional, until the lot is closed)</translation>
    </message>
    <message>
        <source>Mortos na viagem: %1</source>
        <translation>Dead in transit: %1</translation>
    </message>
    <message>
        <source>Mortos nos currais (sequestro): %1</source>
        <translation>Dead in the pens (sequestration): %1</translation>
    </message>
    <message>
        <source>Cabeças restantes: %1</source>
        <translation>Heads remaining: %1</translation>
    </message>
    <message>
        <source>Peso total: %1 kg</source>
        <translation>Total weight: %1 kg</translation>
    </message>
    <message>
        <source>Peso médio: %1 kg</source>
        <translation>Average weight: %1 kg</translation>
    </message>
    <message>
        <source>  %1: %2 %3, %4 kg</source>
        <translation>  %1: %2 %3, %4 kg</translation>
    </message>
    <message>
        <source>carcaça</source>
        <translation>carcass</translation>
    </message>
    <message>
        <source>carcaças</source>
        <translation>carcasses</translation>
    </message>
    <message>
        <source>Por classe de peso:</source>
        <translation>By weight class:</translation>
    </message>
    <message>
        <source>Por destino:</source>
        <translation>By destination:</translation>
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
</TS>
