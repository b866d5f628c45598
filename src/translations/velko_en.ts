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
        <source>Remover &amp;filtro</source>
        <translation>Remo&amp;ve filter</translation>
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
    <name>velko::AcoesLote</name>
    <message>
        <source>A pesagem do lote %1 não está encerrada.</source>
        <translation>The weighing of lot %1 is not closed.</translation>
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
        <source>Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.</source>
        <translation>Attention! Lot %1 belongs to a closed settlement and cannot be reopened.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é possível desfazer a importação antes de estorná-los. Nada foi excluído.</source>
        <translation>Attention! Lot %1 still has %2 carcass quarters in stock; the import cannot be undone before they are reversed. Nothing was deleted.</translation>
    </message>
</context>
<context>
    <name>velko::ConferenciaImportacao</name>
    <message>
        <source>Atenção! As configurações de importação não podem ser usadas:</source>
        <translation>Attention! The import settings cannot be used:</translation>
    </message>
    <message>
        <source>Corrija-as em &quot;Configurar Importação&quot;.</source>
        <translation>Correct them in &quot;Configure Import&quot;.</translation>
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
        <source>O endereço padrão %1 não pode receber carcaças:</source>
        <translation>The default address %1 cannot take carcasses:</translation>
    </message>
    <message>
        <source>O arquivo traz Peças de %1 Produtos para este endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>The file brings Pieces of %1 Products to this address, and mixing Products is not allowed! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A câmara do endereço recebe %1 carcaças no dia e já tem %2: não cabem mais %3!</source>
        <translation>Operation not allowed! The address&apos;s cold room takes %1 carcasses a day and already holds %2: %3 more do not fit!</translation>
    </message>
    <message>
        <source>Atenção! As carcaças do arquivo não podem ser guardadas no endereço %1:</source>
        <translation>Attention! The file&apos;s carcasses cannot be stored at address %1:</translation>
    </message>
    <message>
        <source>Nada foi importado.</source>
        <translation>Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>velko::GravacaoPesagem</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 não existe mais. Nada foi importado.</source>
        <translation>Attention! Lot %1 no longer exists. Nothing was imported.</translation>
    </message>
    <message>
        <source>
Nada foi importado.</source>
        <translation>
Nothing was imported.</translation>
    </message>
    <message>
        <source>Atenção! As pesagens do lote %1 já foram importadas (%2 carcaças gravadas), possivelmente por outra estação. Nada foi importado.</source>
        <translation>Attention! The weighings of lot %1 were already imported (%2 carcasses stored), possibly by another station. Nothing was imported.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2.</source>
        <translation>Lot %1 was closed on %2.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2 por %3.</source>
        <translation>Lot %1 was closed on %2 by %3.</translation>
    </message>
    <message>
        <source>Um lote encerrado não recebe carcaças importadas: nada foi importado. Para importar, libere o lote.</source>
        <translation>A closed lot takes no imported carcasses: nothing was imported. To import, reopen the lot.</translation>
    </message>
</context>
<context>
    <name>velko::ImportacaoPesagem</name>
    <message>
        <source>Atenção! Campo %1 inválido</source>
        <translation>Attention! Invalid field %1</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>Operation not allowed! The number of animals entered (%1) exceeds what is left of the lot (%2), (Received = %3) - (Weighed = %4)!</translation>
    </message>
    <message>
        <source>Atenção! A configuração de importação não importa o campo Sequência Abate.
Sem a sequência de abate as linhas do arquivo não podem ser agrupadas em carcaças. Verifique as configurações de importação.</source>
        <translation>Attention! The import settings do not import the Slaughter Sequence field.
Without the slaughter sequence the file&apos;s lines cannot be grouped into carcasses. Check the import settings.</translation>
    </message>
    <message>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter date not found in the file, check the import settings</translation>
    </message>
    <message>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>Attention! The imported slaughter date %1 differs from the slaughter date of the selected lot %2</translation>
    </message>
    <message>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>Attention! Slaughter lot not found in the file, check the import settings</translation>
    </message>
    <message>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>Attention! The imported lot number %1 differs from the selected lot %2</translation>
    </message>
    <message>
        <source>Atenção! É necessário Configurar o &quot;de para&quot; %1%2 em Fornecedor Integração </source>
        <translation>Attention! The code mapping %1%2 must be set up in Supplier Integration </translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>Operation not allowed! The number of animals imported (%1) differs from the lot&apos;s count (%2)</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>No weight class registered for the selected company.</translation>
    </message>
    <message>
        <source>Atenção! A Sequência Abate %1 da linha %2 já foi pesada nas duas bandas (linha %3 e seguinte). Verifique o arquivo.</source>
        <translation>Attention! Slaughter sequence %1 on line %2 was already weighed on both halves (line %3 and the next). Check the file.</translation>
    </message>
    <message>
        <source>Atenção! A carcaça da Sequência Abate %1 (linha %2) está sem %3: o arquivo não o informa e as configurações de importação não têm um valor padrão.</source>
        <translation>Attention! The carcass of slaughter sequence %1 (line %2) has no %3: the file does not give it and the import settings have no default value.</translation>
    </message>
    <message>
        <source>Atenção! O arquivo não contém nenhuma pesagem: todas as suas linhas estão em branco. Nada foi importado.</source>
        <translation>Attention! The file holds no weighing: all of its lines are blank. Nothing was imported.</translation>
    </message>
    <message>
        <source>para o Gênero/Espécie </source>
        <translation>for the gender/species </translation>
    </message>
    <message>
        <source>para o Destino </source>
        <translation>for the destination </translation>
    </message>
    <message>
        <source>para a Tipificação Carcaça </source>
        <translation>for the carcass typification </translation>
    </message>
    <message>
        <source>para a Qualidade </source>
        <translation>for the quality </translation>
    </message>
    <message>
        <source>para a Idade </source>
        <translation>for the age </translation>
    </message>
    <message>
        <source>Atenção! A Sequência Abate %1 aparece nas linhas %2 e %3 do arquivo. Com o campo Peso 2 importado cada linha é uma carcaça inteira, e cada carcaça precisa de uma sequência própria. Verifique o arquivo.</source>
        <translation>Attention! Slaughter Sequence %1 appears on lines %2 and %3 of the file. With the Weight 2 field imported every line is a whole carcass, and each carcass needs a sequence of its own. Check the file.</translation>
    </message>
</context>
<context>
    <name>velko::InteiroExato</name>
    <message>
        <source>Atenção! O maior número de meia-carcaça do lote (%1) não é um número inteiro de 0 a %2: a numeração não pode continuar. Nada foi gravado.</source>
        <translation>Attention! The lot&apos;s highest half-carcass number (%1) is not a whole number from 0 to %2: the numbering cannot go on. Nothing was stored.</translation>
    </message>
    <message>
        <source>Atenção! O lote já tem a meia-carcaça de número %1: as próximas passariam de %2, o maior número que o sistema guarda exatamente. Nada foi gravado.</source>
        <translation>Attention! The lot already has half-carcass number %1: the next ones would go past %2, the highest number the system stores exactly. Nothing was stored.</translation>
    </message>
</context>
<context>
    <name>velko::Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date and time differ too much from this computer&apos;s.</translation>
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
    <name>velko::RotinasBanco</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
</context>
<context>
    <name>velko::TDataModule_Library</name>
    <message>
        <source>A conexão Data_Base não existe.</source>
        <translation>The Data_Base connection does not exist.</translation>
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
        <translation>C&amp;lose Lot</translation>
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
        <translation>&amp;Summary</translation>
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
        <source>Dem&amp;onstrativo</source>
        <translation>S&amp;tatement</translation>
    </message>
    <message>
        <source>Demonstrativo de abate do produtor</source>
        <translation>Producer&apos;s slaughter statement</translation>
    </message>
    <message>
        <source>Imprimir &amp;etiquetas da carcaça</source>
        <translation>Print carcass &amp;labels</translation>
    </message>
    <message>
        <source>Imprimir etiquetas do &amp;lote</source>
        <translation>Print labels of the l&amp;ot</translation>
    </message>
    <message>
        <source>Configurar a &amp;balança da estação...</source>
        <translation>Set up the station&apos;s &amp;scale...</translation>
    </message>
    <message>
        <source>Operação não permitida!
O lote %1 é da empresa %2, e a linha de produção escolhida é da empresa %3.</source>
        <translation>Operation not allowed!
Lot %1 belongs to company %2, and the chosen production line belongs to company %3.</translation>
    </message>
    <message>
        <source>Os pesos das carcaças deste lote foram importados do arquivo da balança e não podem ser alterados.</source>
        <translation>The carcass weights of this lot were imported from the scale&apos;s file and cannot be changed.</translation>
    </message>
    <message>
        <source>O peso foi gravado, mas a etiqueta não foi impressa:
%1</source>
        <translation>The weight was stored, but the label was not printed:
%1</translation>
    </message>
    <message>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>Attention! The lot is closed; the file&apos;s import cannot be undone</translation>
    </message>
    <message>
        <source>A importação do lote %1 não foi desfeita: nenhuma carcaça foi excluída.</source>
        <translation>The import of lot %1 was not undone: no carcass was deleted.</translation>
    </message>
    <message>
        <source>
A pesagem segue sem a balança.</source>
        <translation>
Weighing goes on without the scale.</translation>
    </message>
    <message>
        <source>A balança da estação foi configurada. Ela passa a valer quando a tela de pesagem for aberta de novo.</source>
        <translation>The station&apos;s scale was set up. It takes effect when the weighing screen is opened again.</translation>
    </message>
    <message>
        <source>O lote não tem carcaças para etiquetar.</source>
        <translation>The lot has no carcasses to label.</translation>
    </message>
    <message>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>Attention! Use Undo Import for lots with imported slaughter weighings </translation>
    </message>
    <message>
        <source>O lote %1 não foi liberado: nada foi alterado.</source>
        <translation>Lot %1 was not released: nothing was changed.</translation>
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
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>The storage address must be in a room of type &quot;Carcass&quot; or &quot;Sequestered Carcass&quot;! Please check!</translation>
    </message>
    <message>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>The address cannot be used because it is blocked for the reason: &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>Operation not allowed! Address not found or not available!</translation>
    </message>
    <message>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>Pieces may not be placed at addresses set up to store pallets! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>Operation not allowed! Address %1 is of the single type and already holds a carcass!</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>Operation not allowed! The address entered is already taken!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>Operation not allowed! Address %1 is of the shared type with room for %2 pieces, and already holds %3 pieces!</translation>
    </message>
    <message>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>No product is set for the cattle species %1! Please check!</translation>
    </message>
    <message>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>This address already holds %1 pieces of product %2 - %3 , and products may not be mixed! Please check!</translation>
    </message>
    <message>
        <source>Lote encerrado em %1</source>
        <translation>Lot closed on %1</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lot closed on %1 by %2</translation>
    </message>
    <message>
        <source>Lote encerrado: libere o lote para importar ou desfazer a importação</source>
        <translation>Lot closed: reopen the lot to import or to undo the import</translation>
    </message>
    <message>
        <source>O %1 da carcaça, %2 kg, está acima do máximo de %3 kg por banda.
Confirma o peso?</source>
        <translation>The carcass&apos;s %1, %2 kg, is above the maximum of %3 kg a half.
Confirm the weight?</translation>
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
    <message>
        <source>Pesos capturados ainda não gravados: %1.
Sim tenta gravar de novo, Não descarta esses pesos, Cancelar continua na tela.</source>
        <translation>Captured weights not stored yet: %1.
Yes tries to store them again, No drops these weights, Cancel stays on the screen.</translation>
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
    <message>
        <source>As alterações dos campos não puderam ser gravadas:
%1

Deseja descartá-las e sair?</source>
        <translation>The changes to the fields could not be stored:
%1

Discard them and leave?</translation>
    </message>
    <message>
        <source>Destino Inválido!</source>
        <translation>Invalid Destination!</translation>
    </message>
    <message>
        <source>Qualidade Inválida!</source>
        <translation>Invalid Quality!</translation>
    </message>
    <message>
        <source>Peso Máximo por Banda (kg)</source>
        <translation>Maximum Weight a Half (kg)</translation>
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
    <message>
        <source>A quantidade informada no campo &quot;%1&quot; (%2) não é válida.
Informe uma quantidade de uma cabeça ou mais.</source>
        <translation>The quantity entered in the field &quot;%1&quot; (%2) is not valid.
Enter a quantity of one head or more.</translation>
    </message>
    <message>
        <source>Horário da pesagem inválido: %1
Informe dia/mês/ano hora:minuto:segundo na tela de pesagem.</source>
        <translation>Invalid weighing time: %1
Enter day/month/year hour:minute:second on the weighing screen.</translation>
    </message>
    <message>
        <source>O horário de término da pesagem (%1) é anterior ao horário de início (%2).
Corrija os horários na tela de pesagem.</source>
        <translation>The weighing&apos;s end time (%1) is before its start time (%2).
Correct the times on the weighing screen.</translation>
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
    <message>
        <source>Aguarde, verificando arquivo...</source>
        <translation>Please wait, checking the file...</translation>
    </message>
</context>
<context>
    <name>velko::TF_ConfiguracaoBalanca</name>
    <message>
        <source>Balança da Estação</source>
        <translation>Station Scale</translation>
    </message>
    <message>
        <source>&amp;Testar</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Conecta e mostra as leituras</source>
        <translation>Connects and shows the readings</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava nesta estação</source>
        <translation>Saves on this station</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Porta serial</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Conversora serial-rede (TCP)</source>
        <translation>Serial-to-network converter (TCP)</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Dados, paridade, parada</source>
        <translation>Data, parity, stop</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Indicador e captura</source>
        <translation>Indicator and capture</translation>
    </message>
    <message>
        <source>Pedido SI (nível 0)</source>
        <translation>SI request (level 0)</translation>
    </message>
    <message>
        <source>Saída contínua</source>
        <translation>Continuous output</translation>
    </message>
    <message>
        <source>Linha (expressão regular)</source>
        <translation>Line (regular expression)</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Grupos com nome: weight (obrigatório), unit e stable</source>
        <translation>Named groups: weight (required), unit and stable</translation>
    </message>
    <message>
        <source>Expressão</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Leituras estáveis</source>
        <translation>Stable readings</translation>
    </message>
    <message>
        <source>Tempo estável</source>
        <translation>Stable time</translation>
    </message>
    <message>
        <source>Peso mínimo</source>
        <translation>Minimum weight</translation>
    </message>
    <message>
        <source>Faixa do zero</source>
        <translation>Zero band</translation>
    </message>
    <message>
        <source>Leituras do teste</source>
        <translation>Test readings</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>em movimento</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>indicador: %1</source>
        <translation>indicator: %1</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>sem conexão: %1</source>
        <translation>not connected: %1</translation>
    </message>
</context>
<context>
    <name>velko::TF_DemonstrativoProdutor</name>
    <message>
        <source>Demonstrativo do Produtor - Lote %1</source>
        <translation>Producer Statement - Lot %1</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Carcaça A</source>
        <translation>Carcass A</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Weight A</translation>
    </message>
    <message>
        <source>Carcaça B</source>
        <translation>Carcass B</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Weight B</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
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
    <name>velko::TF_EtiquetaCarcaca</name>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Esta estação não tem impressora de etiquetas.</source>
        <translation>This station has no label printer.</translation>
    </message>
    <message>
        <source>A impressora de etiquetas &quot;%1&quot; não foi encontrada.</source>
        <translation>The label printer &quot;%1&quot; was not found.</translation>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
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
        <source>Cabeças</source>
        <translation>Heads</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
</context>
<context>
    <name>velko::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime a lista</source>
        <translation>Prints the list</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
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
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
</context>
<context>
    <name>velko::TF_ResumoLote</name>
    <message>
        <source>Resumo do Lote %1</source>
        <translation>Summary of Lot %1</translation>
    </message>
    <message>
        <source>Agrupamento</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Carcasses</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
</context>
<context>
    <name>velko::TF_VerificacaoArquivo</name>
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
    <message>
        <source>Verificação do Arquivo - %1</source>
        <translation>File Check - %1</translation>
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
    <message>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <source>Mais %1 problemas não listados: a lista mostra os primeiros %2.</source>
        <translation>%1 more problems not listed: the list shows the first %2.</translation>
    </message>
</context>
<context>
    <name>velko::codigos::CodigosCarcaca</name>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>The field &quot;%1&quot; must be entered.</translation>
    </message>
    <message>
        <source>O código %1 informado no campo &quot;%2&quot; não está cadastrado.</source>
        <translation>The code %1 entered in the field &quot;%2&quot; is not registered.</translation>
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
    <name>velko::endereco</name>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e recebe uma só Carcaça, não %2!</source>
        <translation>Operation not allowed! Address %1 is of the Single type and takes one Carcass only, not %2!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, já existem %3 Peças endereçadas e cabem %4, não %5!</source>
        <translation>Operation not allowed! Address %1 is of the Collective type with Capacity for %2 Pieces, %3 Pieces are already stored and %4 fit, not %5!</translation>
    </message>
</context>
<context>
    <name>velko::importacao::ArquivoPesagem</name>
    <message>
        <source>Atenção! Não foi possível ler o arquivo %1.
%2</source>
        <translation>Attention! The file %1 could not be read.
%2</translation>
    </message>
    <message>
        <source>Atenção! O arquivo %1 não é um arquivo de texto: não contém pesagens de uma balança.</source>
        <translation>Attention! The file %1 is not a text file: it holds no weighings of a scale.</translation>
    </message>
    <message>
        <source>Atenção! A linha %1 do arquivo tem %2 caracteres: o arquivo não é um arquivo de pesagens de uma balança.</source>
        <translation>Attention! Line %1 of the file has %2 characters: the file is not a scale&apos;s weighing file.</translation>
    </message>
    <message>
        <source>Atenção! O arquivo tem mais linhas do que um arquivo de pesagens de uma balança pode ter.</source>
        <translation>Attention! The file has more lines than a scale&apos;s weighing file can have.</translation>
    </message>
</context>
<context>
    <name>velko::importacao::CamposLinha</name>
    <message>
        <source>Atenção! Arquivo com linha sem informação</source>
        <translation>Attention! The file has a line without data</translation>
    </message>
    <message>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>Attention! Invalid file! Expected %1, found %2 columns on the line.</translation>
    </message>
    <message>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>Attention! Invalid CSV file! Expected %1, found %2 fields.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>velko::importacao::ValoresArquivo</name>
    <message>
        <source>O peso %1 não é um número que uma balança escreva.</source>
        <translation>The weight %1 is not a number a scale writes.</translation>
    </message>
    <message>
        <source>O peso %1 é negativo: nenhuma balança pesa uma banda abaixo de zero.</source>
        <translation>The weight %1 is negative: no scale weighs a half below zero.</translation>
    </message>
    <message>
        <source>O peso da banda é zero: a linha não traz a sua pesagem.</source>
        <translation>The half&apos;s weight is zero: the line does not carry its weighing.</translation>
    </message>
    <message>
        <source>O peso %1 está acima do máximo de %2 kg por banda das configurações de importação.</source>
        <translation>The weight %1 is above the maximum of %2 kg a half of the import settings.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro de 0 a %2.</source>
        <translation>&apos;%1&apos; is not a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>A data %1 está fora das datas aceitas (%2 a %3).</source>
        <translation>The date %1 is outside the accepted dates (%2 to %3).</translation>
    </message>
</context>
<context>
    <name>velko::importlayout::ImportLayoutCheck</name>
    <message>
        <source>O campo &quot;%1&quot; está marcado para importar, mas %2 não é um número inteiro a partir de 1.
Informe a posição ou desmarque &quot;Importar&quot;.</source>
        <translation>The field &quot;%1&quot; is marked for import, but %2 is not a whole number from 1 up.
Enter the position or clear &quot;Import&quot;.</translation>
    </message>
    <message>
        <source>Escolha o formato do arquivo: o campo &quot;%1&quot; está marcado para importar.</source>
        <translation>Choose the file format: the field &quot;%1&quot; is marked for import.</translation>
    </message>
    <message>
        <source>sua posição</source>
        <translation>its position</translation>
    </message>
    <message>
        <source>Os campos &quot;%1&quot; e &quot;%2&quot; estão na mesma posição (%3).
Cada campo importado precisa de uma posição própria.</source>
        <translation>The fields &quot;%1&quot; and &quot;%2&quot; are at the same position (%3).
Each imported field needs a position of its own.</translation>
    </message>
    <message>
        <source>a posição inicial</source>
        <translation>the start position</translation>
    </message>
    <message>
        <source>a posição final</source>
        <translation>the end position</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; termina na posição %2, antes de começar (posição %3).</source>
        <translation>The field &quot;%1&quot; ends at position %2, before it starts (position %3).</translation>
    </message>
    <message>
        <source>Os campos &quot;%1&quot; (posições %2 a %3) e &quot;%4&quot; (posições %5 a %6) ocupam as mesmas colunas.
Cada campo importado precisa de colunas próprias.</source>
        <translation>The fields &quot;%1&quot; (positions %2 to %3) and &quot;%4&quot; (positions %5 to %6) take the same columns.
Each imported field needs columns of its own.</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::CapturaPesagem</name>
    <message>
        <source>Carcaça %1 — Banda %2</source>
        <translation>Carcass %1 — Half %2</translation>
    </message>
    <message>
        <source>Balança: %1</source>
        <translation>Scale: %1</translation>
    </message>
    <message>
        <source>captura pausada</source>
        <translation>capture paused</translation>
    </message>
    <message>
        <source>nenhum lote carregado</source>
        <translation>no lot loaded</translation>
    </message>
    <message>
        <source>o lote está encerrado</source>
        <translation>the lot is closed</translation>
    </message>
    <message>
        <source>um peso está sendo digitado</source>
        <translation>a weight is being typed</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: %2.</source>
        <translation>Weight of %1 not captured: %2.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: todas as meias-carcaças do lote estão pesadas.</source>
        <translation>Weight of %1 not captured: every half-carcass of the lot is weighed.</translation>
    </message>
    <message>
        <source>Peso de %1 recusado para a %2.</source>
        <translation>Weight of %1 refused for %2.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: o lote foi encerrado em outra estação.</source>
        <translation>Weight of %1 not captured: the lot was closed at another station.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: outras estações pesaram as meias-carcaças seguintes.</source>
        <translation>Weight of %1 not captured: other stations weighed the next half-carcasses.</translation>
    </message>
    <message>
        <source>A próxima captura substitui o peso de %1 da %2.
Confirma?</source>
        <translation>The next capture replaces the weight of %1 of %2.
Go ahead?</translation>
    </message>
    <message>
        <source>Não há captura a desfazer.</source>
        <translation>There is no capture to undo.</translation>
    </message>
    <message>
        <source>Desfazer a captura de %1 da %2?</source>
        <translation>Undo the capture of %1 of %2?</translation>
    </message>
    <message>
        <source>A captura não foi desfeita: a %1 mudou desde então.</source>
        <translation>The capture was not undone: %1 has changed since.</translation>
    </message>
    <message>
        <source>Balança conectada</source>
        <translation>Scale connected</translation>
    </message>
    <message>
        <source>Conectando à balança...</source>
        <translation>Connecting to the scale...</translation>
    </message>
    <message>
        <source>Sem conexão com a balança: %1</source>
        <translation>No connection to the scale: %1</translation>
    </message>
    <message>
        <source>Balança desligada</source>
        <translation>Scale off</translation>
    </message>
    <message>
        <source>Captura pausada (F9 retoma)</source>
        <translation>Capture paused (F9 resumes)</translation>
    </message>
    <message>
        <source>Nenhum lote carregado</source>
        <translation>No lot loaded</translation>
    </message>
    <message>
        <source>Lote encerrado: nada é capturado</source>
        <translation>Lot closed: nothing is captured</translation>
    </message>
    <message>
        <source>Próxima: %1%2</source>
        <translation>Next: %1%2</translation>
    </message>
    <message>
        <source> (de novo)</source>
        <translation> (again)</translation>
    </message>
    <message>
        <source>Todas as meias-carcaças pesadas</source>
        <translation>Every half-carcass weighed</translation>
    </message>
    <message>
        <source>Capturas do lote: %1</source>
        <translation>Captures in the lot: %1</translation>
    </message>
    <message>
        <source>Retomar F9</source>
        <translation>Resume F9</translation>
    </message>
    <message>
        <source>Pausar F9</source>
        <translation>Pause F9</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: acima do máximo de %2 por banda.</source>
        <translation>Weight of %1 not captured: above the maximum of %2 per half carcass.</translation>
    </message>
    <message>
        <source>Pesos capturados do lote %1 aguardando gravação: %2. Carregue o lote %1 para gravá-los.</source>
        <translation>Captured weights of lot %1 waiting to be stored: %2. Load lot %1 to store them.</translation>
    </message>
    <message>
        <source>Peso de %1 não gravado na %2: %3</source>
        <translation>Weight of %1 not stored in %2: %3</translation>
    </message>
    <message>
        <source>Peso de %1 da %2: a conexão caiu enquanto a gravação era confirmada. Será conferido e, se preciso, gravado quando o banco de dados voltar a aceitar gravações.</source>
        <translation>Weight of %1 of %2: the connection dropped while the write was being confirmed. It will be checked and, if needed, stored when the database takes writes again.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: %3 Será gravado quando o banco de dados voltar a aceitar gravações.</source>
        <translation>Weight of %1 of %2 not stored: %3 It will be stored when the database takes writes again.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: o lote foi encerrado em outra estação.</source>
        <translation>Weight of %1 of %2 not stored: the lot was closed at another station.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: a meia-carcaça já recebeu outro peso (de outra estação ou digitado).</source>
        <translation>Weight of %1 of %2 not stored: the half-carcass already got another weight (from another station or typed).</translation>
    </message>
    <message>
        <source>Gravados os pesos que aguardavam o banco de dados: %1.</source>
        <translation>Stored the weights that were waiting for the database: %1.</translation>
    </message>
    <message>
        <source>A %1 tem um peso capturado aguardando gravação.</source>
        <translation>%1 has a captured weight waiting to be stored.</translation>
    </message>
    <message>
        <source>A captura não foi desfeita: %1</source>
        <translation>The capture was not undone: %1</translation>
    </message>
    <message>
        <source>Capturas do lote: %1 — aguardando gravação: %2</source>
        <translation>Captures in the lot: %1 — waiting to be stored: %2</translation>
    </message>
    <message>
        <source>%1 Dos pesos que aguardavam gravação, %2 não foram gravados e %3 foram gravados.</source>
        <translation>%1 Of the weights waiting to be stored, %2 were not stored and %3 were stored.</translation>
    </message>
    <message>
        <source>%1 da %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Outra gravação estava em andamento.</source>
        <translation>Another write was in progress.</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::CodigoBarras</name>
    <message>
        <source>Não foi possível criar o código de barras.</source>
        <translation>The barcode could not be created.</translation>
    </message>
    <message>
        <source>Código de barras inválido (%1): %2</source>
        <translation>Invalid barcode (%1): %2</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ConexaoBalanca</name>
    <message>
        <source>a balança não responde</source>
        <translation>the scale does not answer</translation>
    </message>
    <message>
        <source>a conversora fechou a conexão</source>
        <translation>the converter closed the connection</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::DemonstrativoProdutor</name>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Produtor: %1</source>
        <translation>Producer: %1</translation>
    </message>
    <message>
        <source>Lote %1 (sequência %2), abate de %3</source>
        <translation>Lot %1 (sequence %2), slaughtered on %3</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1   Mortos na viagem: %2   Mortos nos currais: %3</source>
        <translation>Heads received: %1   Dead in transit: %2   Dead in the pens: %3</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lot closed on %1 by %2</translation>
    </message>
    <message>
        <source>PROVISÓRIO: lote aberto, os valores ainda podem mudar</source>
        <translation>PROVISIONAL: the lot is open, the figures may still change</translation>
    </message>
    <message>
        <source>Carcaças: %1</source>
        <translation>Carcasses: %1</translation>
    </message>
    <message>
        <source>Peso total: %1 kg (%2 @)</source>
        <translation>Total weight: %1 kg (%2 @)</translation>
    </message>
    <message>
        <source>Média por cabeça: %1 kg (%2 @)</source>
        <translation>Mean per head: %1 kg (%2 @)</translation>
    </message>
    <message>
        <source>Por classe de peso:</source>
        <translation>By weight class:</translation>
    </message>
    <message>
        <source>Por destino:</source>
        <translation>By destination:</translation>
    </message>
    <message>
        <source>Tara aplicada: %1 kg por carcaça</source>
        <translation>Tare applied: %1 kg per carcass</translation>
    </message>
    <message>
        <source>Desconto de peso: %1 %</source>
        <translation>Weight discount: %1 %</translation>
    </message>
    <message>
        <source>  %1: 1 carcaça, %2 kg (%3 @)</source>
        <translation>  %1: 1 carcass, %2 kg (%3 @)</translation>
    </message>
    <message>
        <source>  %1: %2 carcaças, %3 kg (%4 @)</source>
        <translation>  %1: %2 carcasses, %3 kg (%4 @)</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::EnderecoBalanca</name>
    <message>
        <source>Conexão da balança inválida: &quot;%1&quot; (%2). Use tcp:HOST:PORTA ou serial:DISPOSITIVO[,BAUD[,8N1]].</source>
        <translation>Invalid scale connection: &quot;%1&quot; (%2). Use tcp:HOST:PORT or serial:DEVICE[,BAUD[,8N1]].</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>the port is missing</translation>
    </message>
    <message>
        <source>porta inválida</source>
        <translation>invalid port</translation>
    </message>
    <message>
        <source>falta o dispositivo</source>
        <translation>the device is missing</translation>
    </message>
    <message>
        <source>velocidade inválida</source>
        <translation>invalid baud rate</translation>
    </message>
    <message>
        <source>quadro inválido</source>
        <translation>invalid frame</translation>
    </message>
    <message>
        <source>partes demais</source>
        <translation>too many parts</translation>
    </message>
    <message>
        <source>tipo desconhecido</source>
        <translation>unknown type</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::EtiquetaCarcaca</name>
    <message>
        <source>O lote %1 não existe.</source>
        <translation>Lot %1 does not exist.</translation>
    </message>
    <message>
        <source>O peso %1 da carcaça %2 não cabe no código de barras.</source>
        <translation>The weight %1 of carcass %2 does not fit in the barcode.</translation>
    </message>
    <message>
        <source>Linha: %1</source>
        <translation>Line: %1</translation>
    </message>
    <message>
        <source>Abate: %1   Lote: %2 (seq. %3)</source>
        <translation>Slaughter: %1   Lot: %2 (seq. %3)</translation>
    </message>
    <message>
        <source>Carcaça %1 — Banda %2</source>
        <translation>Carcass %1 — Half %2</translation>
    </message>
    <message>
        <source>Classe: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Destino: %1   Qualidade: %2</source>
        <translation>Destination: %1   Quality: %2</translation>
    </message>
    <message>
        <source>Tipificação: %1</source>
        <translation>Typification: %1</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::LeitorBalanca</name>
    <message>
        <source>Formato de balança desconhecido: &quot;%1&quot; (use sics, continuous ou regex:PADRÃO).</source>
        <translation>Unknown scale format: &quot;%1&quot; (use sics, continuous or regex:PATTERN).</translation>
    </message>
    <message>
        <source>peso fora da faixa da balança</source>
        <translation>weight outside the scale&apos;s range</translation>
    </message>
    <message>
        <source>Padrão de leitura da balança inválido: %1</source>
        <translation>Invalid scale reading pattern: %1</translation>
    </message>
    <message>
        <source>O padrão de leitura da balança não tem o grupo &quot;weight&quot;.</source>
        <translation>The scale reading pattern has no &quot;weight&quot; group.</translation>
    </message>
    <message>
        <source>a balança não reconheceu o comando</source>
        <translation>the scale did not recognise the command</translation>
    </message>
    <message>
        <source>erro de transmissão na balança</source>
        <translation>transmission error at the scale</translation>
    </message>
    <message>
        <source>erro lógico na balança</source>
        <translation>logical error at the scale</translation>
    </message>
    <message>
        <source>balança ocupada</source>
        <translation>scale busy</translation>
    </message>
    <message>
        <source>peso acima da capacidade da balança</source>
        <translation>weight above the scale&apos;s capacity</translation>
    </message>
    <message>
        <source>peso abaixo da faixa da balança</source>
        <translation>weight below the scale&apos;s range</translation>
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
    <message>
        <source>O lote %1 não existe.</source>
        <translation>Lot %1 does not exist.</translation>
    </message>
    <message>
        <source>(sem classe)</source>
        <translation>(no class)</translation>
    </message>
    <message>
        <source>(sem destino)</source>
        <translation>(no destination)</translation>
    </message>
    <message>
        <source>Classe de peso</source>
        <translation>Weight class</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ServidorSimulador</name>
    <message>
        <source>O simulador não pode escutar na porta %1: %2</source>
        <translation>The simulator cannot listen on port %1: %2</translation>
    </message>
    <message>
        <source>O simulador não pode abrir um pseudo-terminal.</source>
        <translation>The simulator cannot open a pseudo-terminal.</translation>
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
    <name>velko::ui::ReportPreview</name>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Salva o relatório em um arquivo PDF</source>
        <translation>Saves the report to a PDF file</translation>
    </message>
</context>
</TS>
