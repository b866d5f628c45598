<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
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
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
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
        <source>A importação do lote %1 não foi desfeita: nenhuma carcaça foi excluída.</source>
        <translation>La importación del lote %1 no fue deshecha: ninguna canal fue borrada.</translation>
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
        <translation>El lote %1 no fue cerrado: nada del cierre fue grabado.</translation>
    </message>
    <message>
        <source>O lote %1 não foi liberado: nada foi alterado.</source>
        <translation>El lote %1 no fue liberado: nada fue modificado.</translation>
    </message>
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
    <name>AcoesLote</name>
    <message>
        <source>A pesagem do lote %1 não está encerrada.</source>
        <translation>El pesaje del lote %1 no está cerrado.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.</source>
        <translation>¡Atención! El lote %1 pertenece a una liquidación cerrada y no puede ser liberado.</translation>
    </message>
    <message>
        <source>Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é possível desfazer a importação antes de estorná-los. Nada foi excluído.</source>
        <translation>¡Atención! El lote %1 todavía tiene %2 cuartos de canal en stock; no es posible deshacer la importación antes de revertirlos. Nada fue borrado.</translation>
    </message>
</context>
</TS>
