<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ConferenciaLote</name>
    <message>
        <source>O lote %1 foi encerrado em %2 em outra estação.</source>
        <translation>El lote %1 fue cerrado el %2 en otra estación.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2 por %3 em outra estação.</source>
        <translation>El lote %1 fue cerrado el %2 por %3 en otra estación.</translation>
    </message>
    <message>
        <source>O lote %1 foi excluído em outra estação.</source>
        <translation>El lote %1 fue borrado en otra estación.</translation>
    </message>
    <message>
        <source>O lote %1 foi reaberto em outra estação.</source>
        <translation>El lote %1 fue reabierto en otra estación.</translation>
    </message>
    <message>
        <source>O lote %1 recebeu pesagens importadas em outra estação.</source>
        <translation>El lote %1 recibió pesajes importados en otra estación.</translation>
    </message>
    <message>
        <source>A importação das pesagens do lote %1 foi desfeita em outra estação.</source>
        <translation>La importación de los pesajes del lote %1 fue deshecha en otra estación.</translation>
    </message>
</context>
<context>
    <name>ConflitoCarcaca</name>
    <message>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>(vazio)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>A carcaça %1 já tinha sido excluída em outra estação.</source>
        <translation>La canal %1 ya había sido borrada en otra estación.</translation>
    </message>
    <message>
        <source>A carcaça %1 foi excluída em outra estação.</source>
        <translation>La canal %1 fue borrada en otra estación.</translation>
    </message>
    <message>
        <source>A sua correção (%1) não foi gravada.</source>
        <translation>Su corrección (%1) no fue grabada.</translation>
    </message>
    <message>
        <source>A carcaça %1 foi alterada em outra estação:</source>
        <translation>La canal %1 fue modificada en otra estación:</translation>
    </message>
    <message>
        <source>%1: era %2 e agora é %3</source>
        <translation>%1: era %2 y ahora es %3</translation>
    </message>
    <message>
        <source>A sua alteração não foi gravada.</source>
        <translation>Su modificación no fue grabada.</translation>
    </message>
    <message>
        <source>Os valores atuais estão na tela: informe a correção novamente, se ainda for preciso.</source>
        <translation>Los valores actuales están en la pantalla: informe la corrección de nuevo, si aún es necesario.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagem</name>
    <message>
        <source>A correção da carcaça %1 (%2) continua na lista: saia da linha para gravá-la.</source>
        <translation>La corrección de la canal %1 (%2) sigue en la lista: salga de la línea para grabarla.</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 (%2) não foi gravada.</source>
        <translation>La corrección de la canal %1 (%2) no fue grabada.</translation>
    </message>
    <message>
        <source>A carcaça %1 não foi excluída.</source>
        <translation>La canal %1 no fue borrada.</translation>
    </message>
</context>
<context>
    <name>TF_CarcacaPesagemDetalhe</name>
    <message>
        <source>As alterações da carcaça %1 não foram gravadas.</source>
        <translation>Las modificaciones de la canal %1 no fueron grabadas.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Remover &amp;filtro</source>
        <translation>&amp;Quitar filtro</translation>
    </message>
    <message>
        <source>Mostra todas as linhas da lista de novo</source>
        <translation>Muestra de nuevo todas las filas de la lista</translation>
    </message>
    <message>
        <source>Lista filtrada (%1 de %2 linhas): %3</source>
        <translation>Lista filtrada (%1 de %2 filas): %3</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>
Linha %1: %2</source>
        <translation>
Fila %1: %2</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
        <source>CONTENDO</source>
        <translation>CONTIENE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO DE</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DIFERENTE</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>TERMINA CON</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>EMPIEZA CON</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR IGUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>MENOR IGUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>velko::AcoesLote</name>
    <message>
        <source>A pesagem do lote %1 não está encerrada.</source>
        <translation>El pesaje del lote %1 no está cerrado.</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.
Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>¡Atención!
Este Lote ya fue liberado para la Facturación, por lo tanto no puede ser modificado.
Para modificarlo, es necesario Deshacer la Liberación de la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.</source>
        <translation>¡Atención! El lote %1 pertenece a una liquidación cerrada y no puede ser liberado.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é possível desfazer a importação antes de estorná-los. Nada foi excluído.</source>
        <translation>¡Atención! El lote %1 todavía tiene %2 cuartos de canal en stock; no es posible deshacer la importación antes de revertirlos. No se eliminó nada.</translation>
    </message>
</context>
<context>
    <name>velko::ConferenciaImportacao</name>
    <message>
        <source>Atenção! As configurações de importação não podem ser usadas:</source>
        <translation>¡Atención! La configuración de importación no se puede usar:</translation>
    </message>
    <message>
        <source>Corrija-as em &quot;Configurar Importação&quot;.</source>
        <translation>Corríjala en &quot;Configurar Importación&quot;.</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>O endereço padrão %1 não pode receber carcaças:</source>
        <translation>La ubicación predeterminada %1 no puede recibir canales:</translation>
    </message>
    <message>
        <source>O arquivo traz Peças de %1 Produtos para este endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡El archivo trae Piezas de %1 Productos para esta ubicación, y no se permite mezclar Productos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A câmara do endereço recebe %1 carcaças no dia e já tem %2: não cabem mais %3!</source>
        <translation>¡Operación no permitida! La cámara de la ubicación recibe %1 canales por día y ya tiene %2: no caben %3 más!</translation>
    </message>
    <message>
        <source>Atenção! As carcaças do arquivo não podem ser guardadas no endereço %1:</source>
        <translation>¡Atención! Las canales del archivo no se pueden guardar en la ubicación %1:</translation>
    </message>
    <message>
        <source>Nada foi importado.</source>
        <translation>No se importó nada.</translation>
    </message>
</context>
<context>
    <name>velko::GravacaoPesagem</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 não existe mais. Nada foi importado.</source>
        <translation>¡Atención! El lote %1 ya no existe. No se importó nada.</translation>
    </message>
    <message>
        <source>
Nada foi importado.</source>
        <translation>
No se importó nada.</translation>
    </message>
    <message>
        <source>Atenção! As pesagens do lote %1 já foram importadas (%2 carcaças gravadas), possivelmente por outra estação. Nada foi importado.</source>
        <translation>¡Atención! Los pesajes del lote %1 ya fueron importados (%2 canales grabadas), posiblemente por otra estación. No se importó nada.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2.</source>
        <translation>El lote %1 fue cerrado el %2.</translation>
    </message>
    <message>
        <source>O lote %1 foi encerrado em %2 por %3.</source>
        <translation>El lote %1 fue cerrado el %2 por %3.</translation>
    </message>
    <message>
        <source>Um lote encerrado não recebe carcaças importadas: nada foi importado. Para importar, libere o lote.</source>
        <translation>Un lote cerrado no recibe canales importadas: no se importó nada. Para importar, libere el lote.</translation>
    </message>
</context>
<context>
    <name>velko::ImportacaoPesagem</name>
    <message>
        <source>Atenção! Campo %1 inválido</source>
        <translation>¡Atención! Campo %1 inválido</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!</source>
        <translation>¡Operación no permitida! La cantidad de animales informada (%1) superó la cantidad restante del Lote (%2), (Recibidas = %3) - (Pesadas = %4)!</translation>
    </message>
    <message>
        <source>Atenção! A configuração de importação não importa o campo Sequência Abate.
Sem a sequência de abate as linhas do arquivo não podem ser agrupadas em carcaças. Verifique as configurações de importação.</source>
        <translation>¡Atención! La configuración de importación no importa el campo Secuencia Faena.
Sin la secuencia de faena las líneas del archivo no pueden agruparse en canales. Verifique las configuraciones de importación.</translation>
    </message>
    <message>
        <source>Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Fecha de Faena no encontrada en el archivo, verifique las configuraciones de importación</translation>
    </message>
    <message>
        <source>Atenção! Data Abate Importada %1 é diferente da Data de Abate do Lote selecioando %2</source>
        <translation>¡Atención! La Fecha de Faena importada %1 es diferente de la Fecha de Faena del Lote seleccionado %2</translation>
    </message>
    <message>
        <source>Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação</source>
        <translation>¡Atención! Lote de Faena no encontrado en el archivo, verifique las configuraciones de importación</translation>
    </message>
    <message>
        <source>Atenção! O número do lote importado %1 é diferente do Lote selecioando %2</source>
        <translation>¡Atención! El número del lote importado %1 es diferente del Lote seleccionado %2</translation>
    </message>
    <message>
        <source>Atenção! É necessário Configurar o &quot;de para&quot; %1%2 em Fornecedor Integração </source>
        <translation>¡Atención! Es necesario Configurar la equivalencia %1%2 en Proveedor Integración </translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do Lote (%2)</source>
        <translation>¡Operación no permitida! La cantidad de animales importada (%1) es diferente de la cantidad del Lote (%2)</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada.</translation>
    </message>
    <message>
        <source>Atenção! A Sequência Abate %1 da linha %2 já foi pesada nas duas bandas (linha %3 e seguinte). Verifique o arquivo.</source>
        <translation>¡Atención! La Secuencia Faena %1 de la línea %2 ya fue pesada en las dos medias canales (línea %3 y siguiente). Verifique el archivo.</translation>
    </message>
    <message>
        <source>Atenção! A carcaça da Sequência Abate %1 (linha %2) está sem %3: o arquivo não o informa e as configurações de importação não têm um valor padrão.</source>
        <translation>¡Atención! La canal de la Secuencia Faena %1 (línea %2) no tiene %3: el archivo no lo informa y las configuraciones de importación no tienen un valor predeterminado.</translation>
    </message>
    <message>
        <source>Atenção! O arquivo não contém nenhuma pesagem: todas as suas linhas estão em branco. Nada foi importado.</source>
        <translation>¡Atención! El archivo no contiene ningún pesaje: todas sus líneas están en blanco. No se importó nada.</translation>
    </message>
    <message>
        <source>para o Gênero/Espécie </source>
        <translation>para el Género/Especie </translation>
    </message>
    <message>
        <source>para o Destino </source>
        <translation>para el Destino </translation>
    </message>
    <message>
        <source>para a Tipificação Carcaça </source>
        <translation>para la Tipificación Canal </translation>
    </message>
    <message>
        <source>para a Qualidade </source>
        <translation>para la Calidad </translation>
    </message>
    <message>
        <source>para a Idade </source>
        <translation>para la Edad </translation>
    </message>
    <message>
        <source>Atenção! A Sequência Abate %1 aparece nas linhas %2 e %3 do arquivo. Com o campo Peso 2 importado cada linha é uma carcaça inteira, e cada carcaça precisa de uma sequência própria. Verifique o arquivo.</source>
        <translation>¡Atención! La Secuencia de Faena %1 aparece en las líneas %2 y %3 del archivo. Con el campo Peso 2 importado cada línea es una canal entera, y cada canal necesita una secuencia propia. Verifique el archivo.</translation>
    </message>
</context>
<context>
    <name>velko::InteiroExato</name>
    <message>
        <source>Atenção! O maior número de meia-carcaça do lote (%1) não é um número inteiro de 0 a %2: a numeração não pode continuar. Nada foi gravado.</source>
        <translation>¡Atención! El mayor número de media canal del lote (%1) no es un número entero de 0 a %2: la numeración no puede continuar. No se grabó nada.</translation>
    </message>
    <message>
        <source>Atenção! O lote já tem a meia-carcaça de número %1: as próximas passariam de %2, o maior número que o sistema guarda exatamente. Nada foi gravado.</source>
        <translation>¡Atención! El lote ya tiene la media canal número %1: las siguientes pasarían de %2, el mayor número que el sistema guarda exactamente. No se grabó nada.</translation>
    </message>
</context>
<context>
    <name>velko::Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>velko::PesoCellDelegate</name>
    <message>
        <source>O %1 da carcaça não é um número: %2
Informe um peso igual ou maior que zero.</source>
        <translation>El %1 de la canal no es un número: %2
Informe un peso igual o mayor que cero.</translation>
    </message>
</context>
<context>
    <name>velko::RotinasBanco</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
</context>
<context>
    <name>velko::TDataModule_Library</name>
    <message>
        <source>A conexão Data_Base não existe.</source>
        <translation>La conexión Data_Base no existe.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagem</name>
    <message>
        <source>Carcaça Pesagem</source>
        <translation>Pesaje de Canales</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>Cerrar Lo&amp;te</translation>
    </message>
    <message>
        <source>&amp;Gerar Carcaças</source>
        <translation>&amp;Generar Canales</translation>
    </message>
    <message>
        <source>&amp;Importar Carcaças</source>
        <translation>&amp;Importar Canales</translation>
    </message>
    <message>
        <source>&amp;Configurar Importação</source>
        <translation>Con&amp;figurar Importación</translation>
    </message>
    <message>
        <source>&amp;Resumo</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Lote %1 (sequência %2) - Abate %3 - Produtor: %4</source>
        <translation>Lote %1 (secuencia %2) - Faena %3 - Productor: %4</translation>
    </message>
    <message>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Data do Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Horário de Início</source>
        <translation>Hora de Inicio</translation>
    </message>
    <message>
        <source>Horário de Término</source>
        <translation>Hora de Término</translation>
    </message>
    <message>
        <source>Total de Cabeças</source>
        <translation>Total de Cabezas</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Média (Peso)</source>
        <translation>Promedio (Peso)</translation>
    </message>
    <message>
        <source>A data do abate não foi informada.
Informe a data do abate (dia/mês/ano).</source>
        <translation>No se informó la fecha de faena.
Informe la fecha de faena (día/mes/año).</translation>
    </message>
    <message>
        <source>Data do abate inválida: %1
Informe uma data existente (dia/mês/ano).</source>
        <translation>Fecha de faena inválida: %1
Informe una fecha existente (día/mes/año).</translation>
    </message>
    <message>
        <source>Lote inválido: %1
O número do lote é inteiro; informe-o sem vírgula.</source>
        <translation>Lote inválido: %1
El número de lote es entero; infórmelo sin coma.</translation>
    </message>
    <message>
        <source>Operação não permitida!
É necessário fazer a escala de abate antes da pesagem.</source>
        <translation>¡Operación no permitida!
Es necesario hacer la programación de faena antes del pesaje.</translation>
    </message>
    <message>
        <source>Lote não encontrado, para a data de abate informada!</source>
        <translation>¡Lote no encontrado para la fecha de faena informada!</translation>
    </message>
    <message>
        <source>Li&amp;berar</source>
        <translation>Li&amp;berar</translation>
    </message>
    <message>
        <source>Lote aberto</source>
        <translation>Lote abierto</translation>
    </message>
    <message>
        <source>&amp;Desfazer Importação</source>
        <translation>&amp;Deshacer Importación</translation>
    </message>
    <message>
        <source>O %1 da carcaça não foi informado.</source>
        <translation>No se informó el %1 de la canal.</translation>
    </message>
    <message>
        <source>O %1 da carcaça não pode ser negativo.</source>
        <translation>El %1 de la canal no puede ser negativo.</translation>
    </message>
    <message>
        <source>
Informe um peso igual ou maior que zero.</source>
        <translation>
Informe un peso igual o mayor que cero.</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada.</translation>
    </message>
    <message>
        <source>
Corrija o peso, ou tecle Esc e responda Não para desfazer a alteração da carcaça.</source>
        <translation>
Corrija el peso, o pulse Esc y responda No para deshacer el cambio de la canal.</translation>
    </message>
    <message>
        <source>
Corrija o peso, ou tecle Esc para desfazer a correção.</source>
        <translation>
Corrija el peso, o pulse Esc para deshacer la corrección.</translation>
    </message>
    <message>
        <source>Confirma a exclusão das Carcaças Importadas? </source>
        <translation>¿Confirma la eliminación de las Canales Importadas? </translation>
    </message>
    <message>
        <source>Atenção! Lote não selecionado!</source>
        <translation>¡Atención! ¡Lote no seleccionado!</translation>
    </message>
    <message>
        <source>A empresa %1 não tem configuração de importação de carcaças.
Peça ao administrador do sistema que a crie com:
velko-admin import-layout --db &lt;banco&gt; --company %1</source>
        <translation>La empresa %1 no tiene configuración de importación de canales.
Pida al administrador del sistema que la cree con:
velko-admin import-layout --db &lt;base&gt; --company %1</translation>
    </message>
    <message>
        <source>É necessário informar o lote!</source>
        <translation>¡Es necesario informar el lote!</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já está encerrado. Portanto não pode ser alterado.
Para alterá-lo, clique no botão &quot;Liberar&quot;.</source>
        <translation>¡Atención!
Este Lote ya está cerrado. Por lo tanto no puede ser modificado.
Para modificarlo, haga clic en el botón &quot;Liberar&quot;.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Erro ao Estornar o Quarteio das Carcaças</source>
        <translation>Error al Revertir el Cuarteo de las Canales</translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es Necesario Informar el Lote!</translation>
    </message>
    <message>
        <source>Atenção!
Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.
Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>¡Atención!
Este Lote ya fue liberado para la Facturación, por lo tanto no puede ser modificado.
Para modificarlo, es necesario Deshacer la Liberación de la Orden de Compra para la Facturación.</translation>
    </message>
    <message>
        <source>Este processo irá remover os Preços do Lote! Deseja continuar?</source>
        <translation>¡Este proceso eliminará los Precios del Lote! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Deseja Encerrar o Lote?</source>
        <translation>¿Desea Cerrar el Lote?</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de animais informada(</source>
        <translation>¡Operación no permitida! Cantidad de animales informada(</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade restante do Lote (</source>
        <translation>) superó la cantidad restante del Lote (</translation>
    </message>
    <message>
        <source>), (Recebidas = </source>
        <translation>), (Recibidas = </translation>
    </message>
    <message>
        <source>) - (Pesadas = </source>
        <translation>) - (Pesadas = </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!</source>
        <translation>¡Es necesario informar el Lote!</translation>
    </message>
    <message>
        <source>É necessário informar a Data de Abate!</source>
        <translation>¡Es necesario informar la Fecha de Faena!</translation>
    </message>
    <message>
        <source>Atenção! Quantidade de animais informada (%1) ultrapassa a quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = %4).
O lote só será encerrado com a contagem dos animais mortos conferida.
Deseja gerar as carcaças assim mesmo?</source>
        <translation>¡Atención! La cantidad de animales informada (%1) supera la cantidad restante del Lote (%2), (Recibidas = %3) - (Pesadas = %4).
El lote solo se cerrará con el conteo de los animales muertos verificado.
¿Desea generar las canales de todos modos?</translation>
    </message>
    <message>
        <source>Dem&amp;onstrativo</source>
        <translation>Dem&amp;ostrativo</translation>
    </message>
    <message>
        <source>Demonstrativo de abate do produtor</source>
        <translation>Demostrativo de faena del productor</translation>
    </message>
    <message>
        <source>Imprimir &amp;etiquetas da carcaça</source>
        <translation>Imprimir &amp;etiquetas de la canal</translation>
    </message>
    <message>
        <source>Imprimir etiquetas do &amp;lote</source>
        <translation>Imprimir etiquetas del &amp;lote</translation>
    </message>
    <message>
        <source>Configurar a &amp;balança da estação...</source>
        <translation>Configurar la &amp;balanza de la estación...</translation>
    </message>
    <message>
        <source>Operação não permitida!
O lote %1 é da empresa %2, e a linha de produção escolhida é da empresa %3.</source>
        <translation>¡Operación no permitida!
El lote %1 es de la empresa %2, y la línea de producción elegida es de la empresa %3.</translation>
    </message>
    <message>
        <source>Os pesos das carcaças deste lote foram importados do arquivo da balança e não podem ser alterados.</source>
        <translation>Los pesos de las canales de este lote fueron importados del archivo de la balanza y no pueden ser modificados.</translation>
    </message>
    <message>
        <source>O peso foi gravado, mas a etiqueta não foi impressa:
%1</source>
        <translation>El peso fue grabado, pero la etiqueta no fue impresa:
%1</translation>
    </message>
    <message>
        <source>Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo</source>
        <translation>¡Atención! Lote Cerrado, no es posible deshacer la importación del archivo</translation>
    </message>
    <message>
        <source>A importação do lote %1 não foi desfeita: nenhuma carcaça foi excluída.</source>
        <translation>La importación del lote %1 no fue deshecha: no se eliminó ninguna canal.</translation>
    </message>
    <message>
        <source>
A pesagem segue sem a balança.</source>
        <translation>
El pesaje sigue sin la balanza.</translation>
    </message>
    <message>
        <source>A balança da estação foi configurada. Ela passa a valer quando a tela de pesagem for aberta de novo.</source>
        <translation>La balanza de la estación fue configurada. Vale a partir de la próxima vez que se abra la pantalla de pesaje.</translation>
    </message>
    <message>
        <source>O lote não tem carcaças para etiquetar.</source>
        <translation>El lote no tiene canales para etiquetar.</translation>
    </message>
    <message>
        <source>Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas </source>
        <translation>¡Atención! Utilice la opción Deshacer Importación para Lotes con Pesajes de Faena Importados </translation>
    </message>
    <message>
        <source>O lote %1 não foi liberado: nada foi alterado.</source>
        <translation>El lote %1 no fue liberado: no se modificó nada.</translation>
    </message>
    <message>
        <source>1 carcaça do lote %1 ainda está com peso 0.</source>
        <translation>1 canal del lote %1 todavía tiene peso 0.</translation>
    </message>
    <message>
        <source>%1 carcaças do lote %2 ainda estão com peso 0.</source>
        <translation>%1 canales del lote %2 todavía tienen peso 0.</translation>
    </message>
    <message>
        <source>Deseja encerrar o lote assim mesmo?</source>
        <translation>¿Desea cerrar el lote de todos modos?</translation>
    </message>
    <message>
        <source>O lote %1 não foi encerrado: nada do encerramento foi gravado.</source>
        <translation>El lote %1 no fue cerrado: no se grabó nada del cierre.</translation>
    </message>
    <message>
        <source>O Endereçamento só pode ser Tipo de Câmara &quot;Carcaça&quot; ou &quot;Carcaça Sequestro&quot;! Por favor, verifique!</source>
        <translation>¡La Ubicación solo puede ser de Tipo de Cámara &quot;Canal&quot; o &quot;Canal Secuestro&quot;! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡La Ubicación no puede ser utilizada porque está bloqueada por el Motivo: &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço não encontrado ou não disponível!</source>
        <translation>¡Operación no permitida! ¡Ubicación no encontrada o no disponible!</translation>
    </message>
    <message>
        <source>Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! Por favor, verifique!</source>
        <translation>¡No está permitido ubicar Piezas en Ubicaciones configuradas para Almacenar Pallets! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!</source>
        <translation>¡Operación no permitida! ¡La Ubicación %1 es de tipo Única y ya existe una Canal ubicada!</translation>
    </message>
    <message>
        <source>Operação não permitida! Endereço informado já alocado!</source>
        <translation>¡Operación no permitida! ¡La Ubicación informada ya está asignada!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, e já existem %3 Peças endereçadas!</source>
        <translation>¡Operación no permitida! ¡La Ubicación %1 es de tipo Colectiva con Capacidad para %2 Piezas, y ya existen %3 Piezas ubicadas!</translation>
    </message>
    <message>
        <source>Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!</source>
        <translation>¡Producto no parametrizado en la Especie de Ganado %1! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é permitido misturar Produtos! Por favor, verifique!</source>
        <translation>¡Ya existen %1 Piezas del Producto %2 - %3  ubicadas en esta ubicación, y no está permitido mezclar Productos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Lote encerrado em %1</source>
        <translation>Lote cerrado el %1</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lote cerrado el %1 por %2</translation>
    </message>
    <message>
        <source>Lote encerrado: libere o lote para importar ou desfazer a importação</source>
        <translation>Lote cerrado: libere el lote para importar o deshacer la importación</translation>
    </message>
    <message>
        <source>O %1 da carcaça, %2 kg, está acima do máximo de %3 kg por banda.
Confirma o peso?</source>
        <translation>El %1 de la canal, %2 kg, está por encima del máximo de %3 kg por media canal.
¿Confirma el peso?</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 não foi gravada.</source>
        <translation>La corrección de la canal %1 no fue grabada.</translation>
    </message>
    <message>
        <source>O peso digitado continua na lista: saia da linha ou tecle Localiza para gravá-lo de novo; Esc o descarta.</source>
        <translation>El peso digitado sigue en la lista: salga de la línea o pulse Localiza para grabarlo de nuevo; Esc lo descarta.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não está acessível: a próxima ação tenta abri-lo de novo.</source>
        <translation>El archivo de la base de datos no está accesible: la próxima acción intenta abrirlo de nuevo.</translation>
    </message>
    <message>
        <source>O servidor de banco de dados não está acessível: a próxima ação tenta conectar de novo.</source>
        <translation>El servidor de base de datos no está accesible: la próxima acción intenta conectar de nuevo.</translation>
    </message>
    <message>
        <source>A correção da carcaça %1 ainda não foi gravada.
Sim grava de novo, Não descarta a correção, Cancelar continua na tela.</source>
        <translation>La corrección de la canal %1 todavía no fue grabada.
Sí graba de nuevo, No descarta la corrección, Cancelar sigue en la pantalla.</translation>
    </message>
    <message>
        <source>Pesos capturados ainda não gravados: %1.
Sim tenta gravar de novo, Não descarta esses pesos, Cancelar continua na tela.</source>
        <translation>Pesos capturados aún no grabados: %1.
Sí intenta grabar de nuevo, No descarta esos pesos, Cancelar sigue en la pantalla.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemConfigurar</name>
    <message>
        <source>Carcaça Pesagem - Configurar</source>
        <translation>Pesaje de Canales - Configurar</translation>
    </message>
    <message>
        <source>Formato do Arquivo</source>
        <translation>Formato del Archivo</translation>
    </message>
    <message>
        <source>Campos de Tamanho Fixo</source>
        <translation>Campos de Tamaño Fijo</translation>
    </message>
    <message>
        <source>Campos Separados por Vírgula (CSV)</source>
        <translation>Campos Separados por Coma (CSV)</translation>
    </message>
    <message>
        <source>Validar Quantidade Importada x Recebida</source>
        <translation>Validar Cantidad Importada x Recibida</translation>
    </message>
    <message>
        <source>Valores Padrão</source>
        <translation>Valores Predeterminados</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Posição</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Animal Selecionado</source>
        <translation>Animal Seleccionado</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Reclassificar Idade dos animais selecionados com cronologia abaixo de </source>
        <translation>Reclasificar la Edad de los animales seleccionados con cronología inferior a </translation>
    </message>
    <message>
        <source>meses para:</source>
        <translation>meses a:</translation>
    </message>
    <message>
        <source>Animais com cronologia acima de </source>
        <translation>Animales con cronología superior a </translation>
    </message>
    <message>
        <source>meses</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Espécie Origem</source>
        <translation>Especie Origen</translation>
    </message>
    <message>
        <source>Espécie Destino</source>
        <translation>Especie Destino</translation>
    </message>
    <message>
        <source>Reclassificar Espécie Fêmea</source>
        <translation>Reclasificar Especie Hembra</translation>
    </message>
    <message>
        <source>Reclassificar Espécie Macho</source>
        <translation>Reclasificar Especie Macho</translation>
    </message>
    <message>
        <source>Atenção! Gênero não Localizado!</source>
        <translation>¡Atención! ¡Género no Encontrado!</translation>
    </message>
    <message>
        <source>Atenção! Este gênero </source>
        <translation>¡Atención! Este género </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> está inactivo en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Idade não localizada no sistema!</source>
        <translation>¡Atención! ¡Edad no encontrada en el sistema!</translation>
    </message>
    <message>
        <source>Tipificação Inválida!</source>
        <translation>¡Tipificación Inválida!</translation>
    </message>
    <message>
        <source>Endereço Inválido!</source>
        <translation>¡Ubicación Inválida!</translation>
    </message>
    <message>
        <source>As alterações dos campos não puderam ser gravadas:
%1

Deseja descartá-las e sair?</source>
        <translation>Las modificaciones de los campos no pudieron ser grabadas:
%1

¿Desea descartarlas y salir?</translation>
    </message>
    <message>
        <source>Destino Inválido!</source>
        <translation>¡Destino Inválido!</translation>
    </message>
    <message>
        <source>Qualidade Inválida!</source>
        <translation>¡Calidad Inválida!</translation>
    </message>
    <message>
        <source>Peso Máximo por Banda (kg)</source>
        <translation>Peso Máximo por Media Canal (kg)</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemDetalhe</name>
    <message>
        <source>Detalhes Carcaça Pesagem</source>
        <translation>Detalles Pesaje de Canal</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Carcaca1</source>
        <translation>Canal1</translation>
    </message>
    <message>
        <source>Peso1</source>
        <translation>Peso1</translation>
    </message>
    <message>
        <source>Carcaça2</source>
        <translation>Canal2</translation>
    </message>
    <message>
        <source>Peso2</source>
        <translation>Peso2</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> está inactivo en el sistema!</translation>
    </message>
    <message>
        <source>
Informe uma espécie ativa, ou tecle Esc para desfazer a alteração da carcaça.</source>
        <translation>
Informe una especie activa, o pulse Esc para deshacer el cambio de la canal.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemGerar</name>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Carcaça Pesagem - Gerar</source>
        <translation>Pesaje de Canales - Generar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Quantidade de Cabeças</source>
        <translation>Cantidad de Cabezas</translation>
    </message>
    <message>
        <source> Destino A</source>
        <translation> Destino A</translation>
    </message>
    <message>
        <source>Destino B</source>
        <translation>Destino B</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Endereço Banda A</source>
        <translation>Ubicación Media Canal A</translation>
    </message>
    <message>
        <source>Endereço Banda B</source>
        <translation>Ubicación Media Canal B</translation>
    </message>
    <message>
        <source>Atenção! Este gênero </source>
        <translation>¡Atención! Este género </translation>
    </message>
    <message>
        <source> está inativado no sistema!</source>
        <translation> está inactivo en el sistema!</translation>
    </message>
    <message>
        <source>Tipificação Inválida!</source>
        <translation>¡Tipificación Inválida!</translation>
    </message>
    <message>
        <source>Ocorrência Inválida!</source>
        <translation>¡Ocurrencia Inválida!</translation>
    </message>
    <message>
        <source>Atenção!
Estação de Trabalho não cadastrada. 
Realize o cadastro da Estação antes de prosseguir!</source>
        <translation>¡Atención!
Estación de Trabajo no registrada. 
¡Registre la Estación antes de continuar!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Destino A</source>
        <translation>Destino A</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>Es necesario informar el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Endereço Inválido!</source>
        <translation>¡Ubicación Inválida!</translation>
    </message>
    <message>
        <source>Classificação Pesagem não cadastrada para a empresa selecionada.</source>
        <translation>Clasificación de Pesaje no registrada para la empresa seleccionada.</translation>
    </message>
    <message>
        <source>É necessário informar o Endereçamento.</source>
        <translation>Es necesario informar la Ubicación.</translation>
    </message>
    <message>
        <source>É necessário informar o Endereçamento da Banda B</source>
        <translation>Es necesario informar la Ubicación de la Media Canal B</translation>
    </message>
    <message>
        <source>Atenção! O Lote foi encerrado. Nenhuma carcaça foi gerada.</source>
        <translation>¡Atención! El Lote fue cerrado. No se generó ninguna canal.</translation>
    </message>
    <message>
        <source>A quantidade informada no campo &quot;%1&quot; (%2) não é válida.
Informe uma quantidade de uma cabeça ou mais.</source>
        <translation>La cantidad informada en el campo &quot;%1&quot; (%2) no es válida.
Informe una cantidad de una cabeza o más.</translation>
    </message>
    <message>
        <source>Horário da pesagem inválido: %1
Informe dia/mês/ano hora:minuto:segundo na tela de pesagem.</source>
        <translation>Horario del pesaje inválido: %1
Informe día/mes/año hora:minuto:segundo en la pantalla de pesaje.</translation>
    </message>
    <message>
        <source>O horário de término da pesagem (%1) é anterior ao horário de início (%2).
Corrija os horários na tela de pesagem.</source>
        <translation>El horario de término del pesaje (%1) es anterior al horario de inicio (%2).
Corrija los horarios en la pantalla de pesaje.</translation>
    </message>
</context>
<context>
    <name>velko::TF_CarcacaPesagemImportarArquivo</name>
    <message>
        <source>Importar Pesagens de Abate</source>
        <translation>Importar Pesajes de Faena</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Importar Arquivo</source>
        <translation>Importar Archivo</translation>
    </message>
    <message>
        <source>&amp;Verificar Arquivo</source>
        <translation>&amp;Verificar Archivo</translation>
    </message>
    <message>
        <source>Verificar o arquivo sem importar</source>
        <translation>Verificar el archivo sin importar</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Procurar o arquivo</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>Aguarde, importando arquivo...</source>
        <translation>Espere, importando archivo...</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Todos os arquivos (*.*);;Arquivos texto (*.txt)</source>
        <translation>Todos los archivos (*.*);;Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <source>Arquivo não encontrado!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Confirma a importação do arquivo selecionado?</source>
        <translation>¿Confirma la importación del archivo seleccionado?</translation>
    </message>
    <message>
        <source>Importação do arquivo concluída.</source>
        <translation>Importación del archivo concluida.</translation>
    </message>
    <message>
        <source>Aguarde, verificando arquivo...</source>
        <translation>Espere, verificando el archivo...</translation>
    </message>
</context>
<context>
    <name>velko::TF_ConfiguracaoBalanca</name>
    <message>
        <source>Balança da Estação</source>
        <translation>Balanza de la Estación</translation>
    </message>
    <message>
        <source>&amp;Testar</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Conecta e mostra as leituras</source>
        <translation>Conecta y muestra las lecturas</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Grava nesta estação</source>
        <translation>Graba en esta estación</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Porta serial</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Conversora serial-rede (TCP)</source>
        <translation>Conversor serie-red (TCP)</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Dados, paridade, parada</source>
        <translation>Datos, paridad, parada</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Indicador e captura</source>
        <translation>Indicador y captura</translation>
    </message>
    <message>
        <source>Pedido SI (nível 0)</source>
        <translation>Pedido SI (nivel 0)</translation>
    </message>
    <message>
        <source>Saída contínua</source>
        <translation>Salida continua</translation>
    </message>
    <message>
        <source>Linha (expressão regular)</source>
        <translation>Línea (expresión regular)</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Grupos com nome: weight (obrigatório), unit e stable</source>
        <translation>Grupos con nombre: weight (obligatorio), unit y stable</translation>
    </message>
    <message>
        <source>Expressão</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Leituras estáveis</source>
        <translation>Lecturas estables</translation>
    </message>
    <message>
        <source>Tempo estável</source>
        <translation>Tiempo estable</translation>
    </message>
    <message>
        <source>Peso mínimo</source>
        <translation>Peso mínimo</translation>
    </message>
    <message>
        <source>Faixa do zero</source>
        <translation>Banda del cero</translation>
    </message>
    <message>
        <source>Leituras do teste</source>
        <translation>Lecturas de la prueba</translation>
    </message>
    <message>
        <source>estável</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>em movimento</source>
        <translation>en movimiento</translation>
    </message>
    <message>
        <source>indicador: %1</source>
        <translation>indicador: %1</translation>
    </message>
    <message>
        <source>conectada</source>
        <translation>conectada</translation>
    </message>
    <message>
        <source>sem conexão: %1</source>
        <translation>sin conexión: %1</translation>
    </message>
</context>
<context>
    <name>velko::TF_DemonstrativoProdutor</name>
    <message>
        <source>Demonstrativo do Produtor - Lote %1</source>
        <translation>Demostrativo del Productor - Lote %1</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Carcaça A</source>
        <translation>Canal A</translation>
    </message>
    <message>
        <source>Peso A</source>
        <translation>Peso A</translation>
    </message>
    <message>
        <source>Carcaça B</source>
        <translation>Canal B</translation>
    </message>
    <message>
        <source>Peso B</source>
        <translation>Peso B</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
</context>
<context>
    <name>velko::TF_Erro</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>velko::TF_EtiquetaCarcaca</name>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Esta estação não tem impressora de etiquetas.</source>
        <translation>Esta estación no tiene impresora de etiquetas.</translation>
    </message>
    <message>
        <source>A impressora de etiquetas &quot;%1&quot; não foi encontrada.</source>
        <translation>La impresora de etiquetas &quot;%1&quot; no fue encontrada.</translation>
    </message>
</context>
<context>
    <name>velko::TF_LoteAbateQuantidadeMortos</name>
    <message>
        <source>Quantidade Animais Mortos Lote</source>
        <translation>Cantidad de Animales Muertos del Lote</translation>
    </message>
    <message>
        <source>Mortos Viagem</source>
        <translation>Muertos en Viaje</translation>
    </message>
    <message>
        <source>Mortos Sequestro</source>
        <translation>Muertos Secuestro</translation>
    </message>
    <message>
        <source>Total Mortos</source>
        <translation>Total Muertos</translation>
    </message>
    <message>
        <source>Quantidade Animais</source>
        <translation>Cantidad de Animales</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Viaje en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!</source>
        <translation>¡Atención! ¡No existe Destino parametrizado para Animales Muertos en Secuestro en los Parámetros de Compra de Ganado! ¡Verifique!</translation>
    </message>
    <message>
        <source>&quot;Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>&quot;¡Atención! ¡La cantidad de animales muertos en secuestro no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>&quot;Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!</source>
        <translation>&quot;¡Atención! ¡La cantidad de animales muertos en Viaje no coincide con los pesajes registrados para este Lote! ¡Verifique!</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Quantidade de animais Pesadas(</source>
        <translation>&quot;¡Operación no permitida! Cantidad de animales Pesados(</translation>
    </message>
    <message>
        <source>) ultrapassou a quantidade Recebida(</source>
        <translation>) superó la cantidad Recibida(</translation>
    </message>
</context>
<context>
    <name>velko::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
</context>
<context>
    <name>velko::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime a lista</source>
        <translation>Imprime la lista</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>velko::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
</context>
<context>
    <name>velko::TF_ResumoLote</name>
    <message>
        <source>Resumo do Lote %1</source>
        <translation>Resumen del Lote %1</translation>
    </message>
    <message>
        <source>Agrupamento</source>
        <translation>Agrupamiento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Carcaças</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
</context>
<context>
    <name>velko::TF_VerificacaoArquivo</name>
    <message>
        <source>Nenhum problema encontrado: o arquivo pode ser importado.</source>
        <translation>Ningún problema encontrado: el archivo puede ser importado.</translation>
    </message>
    <message>
        <source>1 problema encontrado: o arquivo não pode ser importado.</source>
        <translation>1 problema encontrado: el archivo no puede ser importado.</translation>
    </message>
    <message>
        <source>%1 problemas encontrados: o arquivo não pode ser importado.</source>
        <translation>%1 problemas encontrados: el archivo no puede ser importado.</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor lido</source>
        <translation>Valor leído</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Salvar Lista (CSV)</source>
        <translation>&amp;Guardar Lista (CSV)</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Não foi possível salvar a lista em %1:
%2</source>
        <translation>No fue posible guardar la lista en %1:
%2</translation>
    </message>
    <message>
        <source>Verificação do Arquivo - %1</source>
        <translation>Verificación del Archivo - %1</translation>
    </message>
</context>
<context>
    <name>velko::TPainelBalanca</name>
    <message>
        <source>EM MOVIMENTO</source>
        <translation>EN MOVIMIENTO</translation>
    </message>
    <message>
        <source>Pausar F9</source>
        <translation>Pausar F9</translation>
    </message>
    <message>
        <source>Pausa ou retoma a captura (F9)</source>
        <translation>Pausa o reanuda la captura (F9)</translation>
    </message>
    <message>
        <source>De novo F10</source>
        <translation>De nuevo F10</translation>
    </message>
    <message>
        <source>A próxima captura pesa de novo a meia-carcaça da célula atual (F10)</source>
        <translation>La próxima captura pesa de nuevo la media canal de la celda actual (F10)</translation>
    </message>
    <message>
        <source>Desfazer F11</source>
        <translation>Deshacer F11</translation>
    </message>
    <message>
        <source>Desfaz a última captura (F11)</source>
        <translation>Deshace la última captura (F11)</translation>
    </message>
    <message>
        <source>Balança...</source>
        <translation>Balanza...</translation>
    </message>
    <message>
        <source>Balança desta estação</source>
        <translation>Balanza de esta estación</translation>
    </message>
    <message>
        <source>ESTÁVEL</source>
        <translation>ESTABLE</translation>
    </message>
</context>
<context>
    <name>velko::VerificacaoArquivo</name>
    <message>
        <source>Linhas lidas: %1 (em branco: %2)</source>
        <translation>Filas leídas: %1 (en blanco: %2)</translation>
    </message>
    <message>
        <source>Carcaças: %1</source>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1, restantes após a importação: %2</source>
        <translation>Cabezas recibidas: %1, restantes después de la importación: %2</translation>
    </message>
    <message>
        <source>Peso total: %1 kg, peso médio: %2 kg</source>
        <translation>Peso total: %1 kg, peso promedio: %2 kg</translation>
    </message>
    <message>
        <source>Por classe de peso: </source>
        <translation>Por clase de peso: </translation>
    </message>
    <message>
        <source>Por destino: </source>
        <translation>Por destino: </translation>
    </message>
    <message>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <source>Mais %1 problemas não listados: a lista mostra os primeiros %2.</source>
        <translation>%1 problemas más no listados: la lista muestra los primeros %2.</translation>
    </message>
</context>
<context>
    <name>velko::codigos::CodigosCarcaca</name>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>Es necesario informar el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O código %1 informado no campo &quot;%2&quot; não está cadastrado.</source>
        <translation>El código %1 informado en el campo &quot;%2&quot; no está registrado.</translation>
    </message>
</context>
<context>
    <name>velko::db::Connection</name>
    <message>
        <source>O arquivo do banco de dados foi movido, substituído ou removido; nada foi gravado.</source>
        <translation>El archivo de la base de datos fue movido, sustituido o eliminado; no se grabó nada.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida; nada foi gravado.</source>
        <translation>Se perdió la conexión con el servidor; no se grabó nada.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não pôde ser aberto; nada foi gravado.</source>
        <translation>No se pudo abrir el archivo de la base de datos; no se grabó nada.</translation>
    </message>
    <message>
        <source>O servidor de banco de dados não responde; nada foi gravado. Tente de novo quando ele voltar.</source>
        <translation>El servidor de base de datos no responde; no se grabó nada. Intente de nuevo cuando vuelva.</translation>
    </message>
    <message>
        <source>Não há espaço livre no disco do banco de dados; nada foi gravado.</source>
        <translation>No hay espacio libre en el disco de la base de datos; no se grabó nada.</translation>
    </message>
    <message>
        <source>O banco de dados não aceita gravações (somente leitura); nada foi gravado.</source>
        <translation>La base de datos no acepta grabaciones (solo lectura); no se grabó nada.</translation>
    </message>
    <message>
        <source>O arquivo do banco de dados não pôde ser lido ou gravado; nada foi gravado.</source>
        <translation>No se pudo leer o grabar el archivo de la base de datos; no se grabó nada.</translation>
    </message>
    <message>
        <source>O banco de dados está bloqueado por outra estação ou programa; nada foi gravado. Tente de novo.</source>
        <translation>La base de datos está bloqueada por otra estación o programa; no se grabó nada. Intente de nuevo.</translation>
    </message>
    <message>
        <source>O servidor recusou a gravação por falta de permissão; nada foi gravado.</source>
        <translation>El servidor rechazó la grabación por falta de permiso; no se grabó nada.</translation>
    </message>
    <message>
        <source>A conexão com o servidor foi perdida enquanto a gravação era confirmada; confira se ela foi feita.</source>
        <translation>Se perdió la conexión con el servidor mientras se confirmaba la grabación; verifique si se hizo.</translation>
    </message>
</context>
<context>
    <name>velko::endereco</name>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Único e recebe uma só Carcaça, não %2!</source>
        <translation>¡Operación no permitida! La Ubicación %1 es de tipo Única y recibe una sola Canal, no %2!</translation>
    </message>
    <message>
        <source>Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, já existem %3 Peças endereçadas e cabem %4, não %5!</source>
        <translation>¡Operación no permitida! La Ubicación %1 es de tipo Colectiva con Capacidad para %2 Piezas, ya hay %3 Piezas ubicadas y caben %4, no %5!</translation>
    </message>
</context>
<context>
    <name>velko::importacao::ArquivoPesagem</name>
    <message>
        <source>Atenção! Não foi possível ler o arquivo %1.
%2</source>
        <translation>¡Atención! No fue posible leer el archivo %1.
%2</translation>
    </message>
    <message>
        <source>Atenção! O arquivo %1 não é um arquivo de texto: não contém pesagens de uma balança.</source>
        <translation>¡Atención! El archivo %1 no es un archivo de texto: no contiene pesajes de una balanza.</translation>
    </message>
    <message>
        <source>Atenção! A linha %1 do arquivo tem %2 caracteres: o arquivo não é um arquivo de pesagens de uma balança.</source>
        <translation>¡Atención! La línea %1 del archivo tiene %2 caracteres: el archivo no es un archivo de pesajes de una balanza.</translation>
    </message>
    <message>
        <source>Atenção! O arquivo tem mais linhas do que um arquivo de pesagens de uma balança pode ter.</source>
        <translation>¡Atención! El archivo tiene más líneas de las que puede tener un archivo de pesajes de una balanza.</translation>
    </message>
</context>
<context>
    <name>velko::importacao::CamposLinha</name>
    <message>
        <source>Atenção! Arquivo com linha sem informação</source>
        <translation>¡Atención! Archivo con línea sin información</translation>
    </message>
    <message>
        <source>Atenção! Arquivo inválido! Esperado %1, localizado %2 colunas na linha.</source>
        <translation>¡Atención! ¡Archivo inválido! Esperado %1, encontradas %2 columnas en la línea.</translation>
    </message>
    <message>
        <source>Atenção! Arquivo CSV inválido! Esperado %1, localizado %2 campos.</source>
        <translation>¡Atención! ¡Archivo CSV inválido! Esperado %1, encontrados %2 campos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>velko::importacao::ValoresArquivo</name>
    <message>
        <source>O peso %1 não é um número que uma balança escreva.</source>
        <translation>El peso %1 no es un número que una balanza escriba.</translation>
    </message>
    <message>
        <source>O peso %1 é negativo: nenhuma balança pesa uma banda abaixo de zero.</source>
        <translation>El peso %1 es negativo: ninguna balanza pesa una media canal por debajo de cero.</translation>
    </message>
    <message>
        <source>O peso da banda é zero: a linha não traz a sua pesagem.</source>
        <translation>El peso de la media canal es cero: la línea no trae su pesaje.</translation>
    </message>
    <message>
        <source>O peso %1 está acima do máximo de %2 kg por banda das configurações de importação.</source>
        <translation>El peso %1 está por encima del máximo de %2 kg por media canal de la configuración de importación.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro de 0 a %2.</source>
        <translation>&apos;%1&apos; no es un número entero de 0 a %2.</translation>
    </message>
    <message>
        <source>A data %1 está fora das datas aceitas (%2 a %3).</source>
        <translation>La fecha %1 está fuera de las fechas aceptadas (%2 a %3).</translation>
    </message>
</context>
<context>
    <name>velko::importlayout::ImportLayoutCheck</name>
    <message>
        <source>O campo &quot;%1&quot; está marcado para importar, mas %2 não é um número inteiro a partir de 1.
Informe a posição ou desmarque &quot;Importar&quot;.</source>
        <translation>El campo &quot;%1&quot; está marcado para importar, pero %2 no es un número entero a partir de 1.
Informe la posición o desmarque &quot;Importar&quot;.</translation>
    </message>
    <message>
        <source>Escolha o formato do arquivo: o campo &quot;%1&quot; está marcado para importar.</source>
        <translation>Elija el formato del archivo: el campo &quot;%1&quot; está marcado para importar.</translation>
    </message>
    <message>
        <source>sua posição</source>
        <translation>su posición</translation>
    </message>
    <message>
        <source>Os campos &quot;%1&quot; e &quot;%2&quot; estão na mesma posição (%3).
Cada campo importado precisa de uma posição própria.</source>
        <translation>Los campos &quot;%1&quot; y &quot;%2&quot; están en la misma posición (%3).
Cada campo importado necesita una posición propia.</translation>
    </message>
    <message>
        <source>a posição inicial</source>
        <translation>la posición inicial</translation>
    </message>
    <message>
        <source>a posição final</source>
        <translation>la posición final</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; termina na posição %2, antes de começar (posição %3).</source>
        <translation>El campo &quot;%1&quot; termina en la posición %2, antes de comenzar (posición %3).</translation>
    </message>
    <message>
        <source>Os campos &quot;%1&quot; (posições %2 a %3) e &quot;%4&quot; (posições %5 a %6) ocupam as mesmas colunas.
Cada campo importado precisa de colunas próprias.</source>
        <translation>Los campos &quot;%1&quot; (posiciones %2 a %3) y &quot;%4&quot; (posiciones %5 a %6) ocupan las mismas columnas.
Cada campo importado necesita columnas propias.</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::CapturaPesagem</name>
    <message>
        <source>Carcaça %1 — Banda %2</source>
        <translation>Canal %1 — Media %2</translation>
    </message>
    <message>
        <source>Balança: %1</source>
        <translation>Balanza: %1</translation>
    </message>
    <message>
        <source>captura pausada</source>
        <translation>captura en pausa</translation>
    </message>
    <message>
        <source>nenhum lote carregado</source>
        <translation>ningún lote cargado</translation>
    </message>
    <message>
        <source>o lote está encerrado</source>
        <translation>el lote está cerrado</translation>
    </message>
    <message>
        <source>um peso está sendo digitado</source>
        <translation>se está digitando un peso</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: %2.</source>
        <translation>Peso de %1 no capturado: %2.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: todas as meias-carcaças do lote estão pesadas.</source>
        <translation>Peso de %1 no capturado: todas las medias canales del lote están pesadas.</translation>
    </message>
    <message>
        <source>Peso de %1 recusado para a %2.</source>
        <translation>Peso de %1 rechazado para la %2.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: o lote foi encerrado em outra estação.</source>
        <translation>Peso de %1 no capturado: el lote fue cerrado en otra estación.</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: outras estações pesaram as meias-carcaças seguintes.</source>
        <translation>Peso de %1 no capturado: otras estaciones pesaron las medias canales siguientes.</translation>
    </message>
    <message>
        <source>A próxima captura substitui o peso de %1 da %2.
Confirma?</source>
        <translation>La próxima captura sustituye el peso de %1 de la %2.
¿Confirma?</translation>
    </message>
    <message>
        <source>Não há captura a desfazer.</source>
        <translation>No hay captura para deshacer.</translation>
    </message>
    <message>
        <source>Desfazer a captura de %1 da %2?</source>
        <translation>¿Deshacer la captura de %1 de la %2?</translation>
    </message>
    <message>
        <source>A captura não foi desfeita: a %1 mudou desde então.</source>
        <translation>La captura no fue deshecha: la %1 cambió desde entonces.</translation>
    </message>
    <message>
        <source>Balança conectada</source>
        <translation>Balanza conectada</translation>
    </message>
    <message>
        <source>Conectando à balança...</source>
        <translation>Conectando a la balanza...</translation>
    </message>
    <message>
        <source>Sem conexão com a balança: %1</source>
        <translation>Sin conexión con la balanza: %1</translation>
    </message>
    <message>
        <source>Balança desligada</source>
        <translation>Balanza apagada</translation>
    </message>
    <message>
        <source>Captura pausada (F9 retoma)</source>
        <translation>Captura en pausa (F9 reanuda)</translation>
    </message>
    <message>
        <source>Nenhum lote carregado</source>
        <translation>Ningún lote cargado</translation>
    </message>
    <message>
        <source>Lote encerrado: nada é capturado</source>
        <translation>Lote cerrado: no se captura nada</translation>
    </message>
    <message>
        <source>Próxima: %1%2</source>
        <translation>Próxima: %1%2</translation>
    </message>
    <message>
        <source> (de novo)</source>
        <translation> (de nuevo)</translation>
    </message>
    <message>
        <source>Todas as meias-carcaças pesadas</source>
        <translation>Todas las medias canales pesadas</translation>
    </message>
    <message>
        <source>Capturas do lote: %1</source>
        <translation>Capturas del lote: %1</translation>
    </message>
    <message>
        <source>Retomar F9</source>
        <translation>Reanudar F9</translation>
    </message>
    <message>
        <source>Pausar F9</source>
        <translation>Pausar F9</translation>
    </message>
    <message>
        <source>Peso de %1 não capturado: acima do máximo de %2 por banda.</source>
        <translation>Peso de %1 no capturado: por encima del máximo de %2 por media canal.</translation>
    </message>
    <message>
        <source>Pesos capturados do lote %1 aguardando gravação: %2. Carregue o lote %1 para gravá-los.</source>
        <translation>Pesos capturados del lote %1 esperando grabación: %2. Cargue el lote %1 para grabarlos.</translation>
    </message>
    <message>
        <source>Peso de %1 não gravado na %2: %3</source>
        <translation>Peso de %1 no grabado en la %2: %3</translation>
    </message>
    <message>
        <source>Peso de %1 da %2: a conexão caiu enquanto a gravação era confirmada. Será conferido e, se preciso, gravado quando o banco de dados voltar a aceitar gravações.</source>
        <translation>Peso de %1 de la %2: la conexión se cayó mientras se confirmaba la grabación. Será verificado y, si hace falta, grabado cuando la base de datos vuelva a aceptar grabaciones.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: %3 Será gravado quando o banco de dados voltar a aceitar gravações.</source>
        <translation>Peso de %1 de la %2 no grabado: %3 Será grabado cuando la base de datos vuelva a aceptar grabaciones.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: o lote foi encerrado em outra estação.</source>
        <translation>Peso de %1 de la %2 no grabado: el lote fue cerrado en otra estación.</translation>
    </message>
    <message>
        <source>Peso de %1 da %2 não gravado: a meia-carcaça já recebeu outro peso (de outra estação ou digitado).</source>
        <translation>Peso de %1 de la %2 no grabado: la media canal ya recibió otro peso (de otra estación o digitado).</translation>
    </message>
    <message>
        <source>Gravados os pesos que aguardavam o banco de dados: %1.</source>
        <translation>Grabados los pesos que esperaban la base de datos: %1.</translation>
    </message>
    <message>
        <source>A %1 tem um peso capturado aguardando gravação.</source>
        <translation>La %1 tiene un peso capturado esperando grabación.</translation>
    </message>
    <message>
        <source>A captura não foi desfeita: %1</source>
        <translation>La captura no fue deshecha: %1</translation>
    </message>
    <message>
        <source>Capturas do lote: %1 — aguardando gravação: %2</source>
        <translation>Capturas del lote: %1 — esperando grabación: %2</translation>
    </message>
    <message>
        <source>%1 Dos pesos que aguardavam gravação, %2 não foram gravados e %3 foram gravados.</source>
        <translation>%1 De los pesos que esperaban grabación, %2 no fueron grabados y %3 fueron grabados.</translation>
    </message>
    <message>
        <source>%1 da %2</source>
        <translation>%1 de la %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Outra gravação estava em andamento.</source>
        <translation>Otra grabación estaba en curso.</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::CodigoBarras</name>
    <message>
        <source>Não foi possível criar o código de barras.</source>
        <translation>No fue posible crear el código de barras.</translation>
    </message>
    <message>
        <source>Código de barras inválido (%1): %2</source>
        <translation>Código de barras inválido (%1): %2</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ConexaoBalanca</name>
    <message>
        <source>a balança não responde</source>
        <translation>la balanza no responde</translation>
    </message>
    <message>
        <source>a conversora fechou a conexão</source>
        <translation>el conversor cerró la conexión</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::DemonstrativoProdutor</name>
    <message>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Produtor: %1</source>
        <translation>Productor: %1</translation>
    </message>
    <message>
        <source>Lote %1 (sequência %2), abate de %3</source>
        <translation>Lote %1 (secuencia %2), faena del %3</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1   Mortos na viagem: %2   Mortos nos currais: %3</source>
        <translation>Cabezas recibidas: %1   Muertos en el viaje: %2   Muertos en los corrales: %3</translation>
    </message>
    <message>
        <source>Lote encerrado em %1 por %2</source>
        <translation>Lote cerrado el %1 por %2</translation>
    </message>
    <message>
        <source>PROVISÓRIO: lote aberto, os valores ainda podem mudar</source>
        <translation>PROVISORIO: lote abierto, los valores todavía pueden cambiar</translation>
    </message>
    <message>
        <source>Carcaças: %1</source>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>Peso total: %1 kg (%2 @)</source>
        <translation>Peso total: %1 kg (%2 @)</translation>
    </message>
    <message>
        <source>Média por cabeça: %1 kg (%2 @)</source>
        <translation>Promedio por cabeza: %1 kg (%2 @)</translation>
    </message>
    <message>
        <source>Por classe de peso:</source>
        <translation>Por clase de peso:</translation>
    </message>
    <message>
        <source>Por destino:</source>
        <translation>Por destino:</translation>
    </message>
    <message>
        <source>Tara aplicada: %1 kg por carcaça</source>
        <translation>Tara aplicada: %1 kg por canal</translation>
    </message>
    <message>
        <source>Desconto de peso: %1 %</source>
        <translation>Descuento de peso: %1 %</translation>
    </message>
    <message>
        <source>  %1: 1 carcaça, %2 kg (%3 @)</source>
        <translation>  %1: 1 canal, %2 kg (%3 @)</translation>
    </message>
    <message>
        <source>  %1: %2 carcaças, %3 kg (%4 @)</source>
        <translation>  %1: %2 canales, %3 kg (%4 @)</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::EnderecoBalanca</name>
    <message>
        <source>Conexão da balança inválida: &quot;%1&quot; (%2). Use tcp:HOST:PORTA ou serial:DISPOSITIVO[,BAUD[,8N1]].</source>
        <translation>Conexión de la balanza inválida: &quot;%1&quot; (%2). Use tcp:HOST:PUERTO o serial:DISPOSITIVO[,BAUD[,8N1]].</translation>
    </message>
    <message>
        <source>falta a porta</source>
        <translation>falta el puerto</translation>
    </message>
    <message>
        <source>porta inválida</source>
        <translation>puerto inválido</translation>
    </message>
    <message>
        <source>falta o dispositivo</source>
        <translation>falta el dispositivo</translation>
    </message>
    <message>
        <source>velocidade inválida</source>
        <translation>velocidad inválida</translation>
    </message>
    <message>
        <source>quadro inválido</source>
        <translation>trama inválida</translation>
    </message>
    <message>
        <source>partes demais</source>
        <translation>demasiadas partes</translation>
    </message>
    <message>
        <source>tipo desconhecido</source>
        <translation>tipo desconocido</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::EtiquetaCarcaca</name>
    <message>
        <source>O lote %1 não existe.</source>
        <translation>El lote %1 no existe.</translation>
    </message>
    <message>
        <source>O peso %1 da carcaça %2 não cabe no código de barras.</source>
        <translation>El peso %1 de la canal %2 no cabe en el código de barras.</translation>
    </message>
    <message>
        <source>Linha: %1</source>
        <translation>Línea: %1</translation>
    </message>
    <message>
        <source>Abate: %1   Lote: %2 (seq. %3)</source>
        <translation>Faena: %1   Lote: %2 (sec. %3)</translation>
    </message>
    <message>
        <source>Carcaça %1 — Banda %2</source>
        <translation>Canal %1 — Media %2</translation>
    </message>
    <message>
        <source>Classe: %1</source>
        <translation>Clase: %1</translation>
    </message>
    <message>
        <source>Destino: %1   Qualidade: %2</source>
        <translation>Destino: %1   Calidad: %2</translation>
    </message>
    <message>
        <source>Tipificação: %1</source>
        <translation>Tipificación: %1</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::LeitorBalanca</name>
    <message>
        <source>Formato de balança desconhecido: &quot;%1&quot; (use sics, continuous ou regex:PADRÃO).</source>
        <translation>Formato de balanza desconocido: &quot;%1&quot; (use sics, continuous o regex:PATRÓN).</translation>
    </message>
    <message>
        <source>peso fora da faixa da balança</source>
        <translation>peso fuera del rango de la balanza</translation>
    </message>
    <message>
        <source>Padrão de leitura da balança inválido: %1</source>
        <translation>Patrón de lectura de la balanza inválido: %1</translation>
    </message>
    <message>
        <source>O padrão de leitura da balança não tem o grupo &quot;weight&quot;.</source>
        <translation>El patrón de lectura de la balanza no tiene el grupo &quot;weight&quot;.</translation>
    </message>
    <message>
        <source>a balança não reconheceu o comando</source>
        <translation>la balanza no reconoció el comando</translation>
    </message>
    <message>
        <source>erro de transmissão na balança</source>
        <translation>error de transmisión en la balanza</translation>
    </message>
    <message>
        <source>erro lógico na balança</source>
        <translation>error lógico en la balanza</translation>
    </message>
    <message>
        <source>balança ocupada</source>
        <translation>balanza ocupada</translation>
    </message>
    <message>
        <source>peso acima da capacidade da balança</source>
        <translation>peso por encima de la capacidad de la balanza</translation>
    </message>
    <message>
        <source>peso abaixo da faixa da balança</source>
        <translation>peso por debajo del rango de la balanza</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ResumoLote</name>
    <message>
        <source>Lote %1 (sequência %2), abate de %3, produtor %4</source>
        <translation>Lote %1 (secuencia %2), faena del %3, productor %4</translation>
    </message>
    <message>
        <source>Encerrado em %1 por %2</source>
        <translation>Cerrado el %1 por %2</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Cabeças recebidas: %1</source>
        <translation>Cabezas recibidas: %1</translation>
    </message>
    <message>
        <source>Carcaças pesadas: %1</source>
        <translation>Canales pesadas: %1</translation>
    </message>
    <message>
        <source> (provisório, até o encerramento do lote)</source>
        <translation> (provisorio, hasta el cierre del lote)</translation>
    </message>
    <message>
        <source>Mortos na viagem: %1</source>
        <translation>Muertos en el viaje: %1</translation>
    </message>
    <message>
        <source>Mortos nos currais (sequestro): %1</source>
        <translation>Muertos en los corrales (secuestro): %1</translation>
    </message>
    <message>
        <source>Cabeças restantes: %1</source>
        <translation>Cabezas restantes: %1</translation>
    </message>
    <message>
        <source>Peso total: %1 kg</source>
        <translation>Peso total: %1 kg</translation>
    </message>
    <message>
        <source>Peso médio: %1 kg</source>
        <translation>Peso promedio: %1 kg</translation>
    </message>
    <message>
        <source>  %1: %2 %3, %4 kg</source>
        <translation>  %1: %2 %3, %4 kg</translation>
    </message>
    <message>
        <source>carcaça</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>carcaças</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>Por classe de peso:</source>
        <translation>Por clase de peso:</translation>
    </message>
    <message>
        <source>Por destino:</source>
        <translation>Por destino:</translation>
    </message>
    <message>
        <source>O lote %1 não existe.</source>
        <translation>El lote %1 no existe.</translation>
    </message>
    <message>
        <source>(sem classe)</source>
        <translation>(sin clase)</translation>
    </message>
    <message>
        <source>(sem destino)</source>
        <translation>(sin destino)</translation>
    </message>
    <message>
        <source>Classe de peso</source>
        <translation>Clase de peso</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>velko::pesagem::ServidorSimulador</name>
    <message>
        <source>O simulador não pode escutar na porta %1: %2</source>
        <translation>El simulador no puede escuchar en el puerto %1: %2</translation>
    </message>
    <message>
        <source>O simulador não pode abrir um pseudo-terminal.</source>
        <translation>El simulador no puede abrir un pseudoterminal.</translation>
    </message>
</context>
<context>
    <name>velko::ui::DbNavigator</name>
    <message>
        <source>Primeiro registro</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Registro anterior</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Próximo registro</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Último registro</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Alterar registro</source>
        <translation>Editar registro</translation>
    </message>
    <message>
        <source>Gravar alteração</source>
        <translation>Grabar cambios</translation>
    </message>
    <message>
        <source>Cancelar alteração</source>
        <translation>Cancelar cambios</translation>
    </message>
    <message>
        <source>Atualizar dados</source>
        <translation>Actualizar datos</translation>
    </message>
    <message>
        <source>Excluir registro?</source>
        <translation>¿Borrar registro?</translation>
    </message>
</context>
<context>
    <name>velko::ui::DisplayFormat</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>velko::ui::MessageBox</name>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>velko::ui::ReportPreview</name>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Salva o relatório em um arquivo PDF</source>
        <translation>Guarda el informe en un archivo PDF</translation>
    </message>
</context>
</TS>
