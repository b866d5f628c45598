-- The statements and blocks that the weighing module runs, with typical parameter values.
-- tst_StatementCoverage runs each one on a freshly initialised and seeded database.
--
-- The module's own statements live in its catalogue (src/weighing/CatalogoDeclaracoes.cpp; the tool
-- velko-statements prints it): an entry here names one with "-- @catalogue NAME" and gives only its
-- values, and tst_StatementCoverage also runs every statement of the catalogue, those not named here
-- with typical values. Entries written out in full are statements of the framework and the data
-- module the screens run through (session, company, audit log, sequences, field look-ups, errors,
-- permissions, filters) and the variants the screens build from the catalogue's statements (sorted,
-- filtered, search dialogs, the server's closing blocks as the screens call them).
--
-- "-- @statement NAME" starts a statement; its lines follow up to the next one.
-- "-- @catalogue NAME": the statement is the catalogue's NAME, as the module writes it.
-- "-- @param NAME TYPE VALUE": TYPE is number, text, date (dd/mm/yyyy[ hh:mm:ss]) or null.
-- "-- @role-password ROLE PASSWORD": the role password stored before the statement runs.
-- "-- @setup-empresa N": the current company set before the statement runs.
-- {{DATA}} stands for the demo day written dd/mm/yyyy, {{ESTACAO}} for this workstation's name.

-- @statement LeParametrosSessao
select * from velko.velko_session where name like '*BDE*%' order by n_value

-- @statement LeParametrosSessao.consume
delete velko.velko_session where name like '*BDE*%'

-- @statement Database1AfterConnect.role
-- @role-password VELKO_USER ROLEPASSWORDFORTESTS0000000001
SET ROLE VELKO_USER IDENTIFIED BY ROLEPASSWORDFORTESTS0000000001

-- @statement Database1AfterConnect.nls
BEGIN VELKO.SET_NLS_PARAMETERS; END;

-- @statement SetEmpresa
-- @param empresa number 1
BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;

-- @statement DataHoraServidor
SELECT SYSDATE "Data" FROM DUAL

-- @statement UsuarioBanco
select user "USER" from dual

-- @statement EmpresaAtual
select VELKO.PKG_VELKO.Get_Empresa EMPRESA from dual

-- @statement NomeEmpresa
-- @param empresa number 1
select RAZAO_SOCIAL NOME from VELKO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa

-- @statement LogotipoEmpresa
SELECT LOGOTIPO FROM VELKO_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = VELKO.PKG_VELKO.GET_EMPRESA

-- @statement LeConfiguracao.ativa_log_auditoria
SELECT ativa_log_auditoria FROM VELKO.CONFIG_VELKO

-- @statement LeConfiguracao.GERAR_ESTOQUE_ABATE
SELECT GERAR_ESTOQUE_ABATE FROM VELKO.CONFIG_VELKO

-- @statement LeConfiguracao.gerar_estoque_abate
SELECT gerar_estoque_abate FROM VELKO.CONFIG_VELKO

-- @statement ProximoSequencial.VELKO_PEC.SQ_CARCACA_PESAGEM
-- @catalogue pesagem.sequenciaCarcaca

-- @statement ProximoSequencial.velko_pec.sq_carcaca_pesagem
SELECT velko_pec.sq_carcaca_pesagem.NEXTVAL SEQUENCIAL FROM DUAL

-- @statement ProximoSequencial.velko_pec.sq_carcaca_pesagem_importacao
SELECT velko_pec.sq_carcaca_pesagem_importacao.NEXTVAL SEQUENCIAL FROM DUAL

-- @statement ProximoSequencial.velko_pec.sq_lote_abate_arquivo
SELECT velko_pec.sq_lote_abate_arquivo.NEXTVAL SEQUENCIAL FROM DUAL

-- @statement BuscaCampo.VELKO_PEC.TIPIFICACAO_GADO
-- @param 1 text 1
SELECT Descricao FROM VELKO_PEC.TIPIFICACAO_GADO WHERE ID_TIPIFICACAO_GADO = :1

-- @statement BuscaCampo.VELKO_PEC.QUALIDADE_CARCACA
-- @param 1 text 1
SELECT Descricao FROM VELKO_PEC.QUALIDADE_CARCACA WHERE ID_QUALIDADE_CARCACA = :1

-- @statement BuscaCampo.VELKO_PEC.CLASSIFICACAO_PESAGEM
-- @param 1 text 112
SELECT Descricao FROM VELKO_PEC.CLASSIFICACAO_PESAGEM WHERE ID_CLASSIFICACAO_PESAGEM = :1

-- @statement BuscaCampo.VELKO_PEC.TIPIFICACAO_CARCACA
-- @param 1 text 1
SELECT Descricao FROM VELKO_PEC.TIPIFICACAO_CARCACA WHERE ID_TIPIFICACAO_CARCACA = :1

-- @statement BuscaCampo.VELKO_PEC.OCORRENCIA_ABATE
-- @param 1 text 1
SELECT Descricao FROM VELKO_PEC.OCORRENCIA_ABATE WHERE ID_OCORRENCIA_ABATE = :1

-- @statement BuscaCampo.VELKO_MAT.FORNECEDOR
-- @param 1 text 1
SELECT RAZAO_SOCIAL FROM VELKO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :1

-- @statement GravaLogAuditoria
-- @param form text F_CarcacaPesagem
-- @param action text update
-- @param log text (&Encerrar) - Lote: 2
begin
 begin
  insert into VELKO.LOG_VELKO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log ); 
  commit;
 EXCEPTION WHEN others THEN
   null;
 end;
end;

-- @statement TF_Erro.Translate
-- @param 1 text ORA-00001: unique constraint (VELKO_PEC.PK_CARCACA_PESAGEM) violated
select velko.pkg_erro.mensagem_erro(:1) mensagem from dual

-- @statement TF_Erro.grava_inconsistencia
BEGIN  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;

-- @statement F_ProcessarContabilizacaoInconsistencia.list
select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from velko_fis.inconsistencia_contabilizacao i
order by i.data,
         i.especie

-- @statement TF_Erro.zera_inconsistencia
BEGIN  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;

-- @statement Permissoes
SELECT NVL(velko.pkg_velko.get_NO_INSERT,0) NO_INSERT, NVL(velko.pkg_velko.get_NO_UPDATE,0) NO_UPDATE, NVL(velko.pkg_velko.get_NO_DELETE,0) NO_DELETE from DUAL

-- @statement Q_Criterio_Filtro2
SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR, RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2
  FROM DUAL
 WHERE 1 = 2

-- @statement MainTable
-- @param ID_LOTE_ABATE number 2
-- @catalogue pesagem.mainTable

-- @statement MainTable.sorted
-- @param ID_LOTE_ABATE number 2
SELECT * FROM(
SELECT C.ID_CARCACA_PESAGEM,
E.DESCRICAO DESCRICAO_ESPECIE,
C.CARCACA1,
C.PESO1,
C.CARCACA2,
C.PESO2,
(C.PESO1 + C.PESO2) TOTAL,
T.SIGLA,
T.DESCRICAO DESCRICAO_TIPIFICACAO,
Q.DESCRICAO DESCRICAO_QUALIDADE,
CL.DESCRICAO DESCRICAO_CLASSIFICACAO,
C.ID_CLASSIFICACAO_PESAGEM,
C.ID_QUALIDADE_CARCACA,
C.ID_TIPIFICACAO_GADO,
C.ID_LOTE_ABATE,
C.ID_ESPECIE_GADO,
NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE
AND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,
NVL((SELECT AVG(NVL(A.CANCELADO,0))
FROM VELKO_PEC.ACERTO A
,VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE),0) ACERTOS_CANCELADOS,
L.DATA_ENCERRAMENTO,
L.USUARIO_ENCERRAMENTO ,
C.PERCENTUAL_DESCONTO_PESO  ,
C.ORIGEM,
C.LIBERADO_ENTRADA,
velko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,L.id_lote_abate) total_recebidas ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_VIAGEM ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_VIAGEM ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_SEQUESTRO ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_SEQUESTRO ,
(select sum(quantidade_morto)
from velko_pec.lote_abate_curral la
where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,
COUNT(1) OVER() QTDE_PESADAS ,
CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR
(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN
1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,
TG2.DESCRICAO DESCRICAO_DESTINO_B
FROM VELKO_PEC.CARCACA_PESAGEM C,
VELKO_PEC.ESPECIE_GADO E,
VELKO_PEC.CLASSIFICACAO_PESAGEM CL,
VELKO_PEC.QUALIDADE_CARCACA Q,
VELKO_PEC.TIPIFICACAO_GADO T,
VELKO_PEC.LOTE_ABATE L ,
VELKO.CONFIG_VELKO CONF ,
VELKO_PEC.ORDEM_COMPRA_GADO O ,
VELKO_PEC.TIPIFICACAO_GADO TG2
WHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM
AND C.ID_QUALIDADE_CARCACA = Q.ID_QUALIDADE_CARCACA
AND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO
AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)
AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE
AND ( (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR
(CONF.VERSAO_CONTROLE_ESTOQUE = 1) )
order by  c.ID_CARCACA_PESAGEM
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "PESO1"

-- @statement MainTable.sortedDesc
-- @param ID_LOTE_ABATE number 2
SELECT * FROM(
SELECT C.ID_CARCACA_PESAGEM,
E.DESCRICAO DESCRICAO_ESPECIE,
C.CARCACA1,
C.PESO1,
C.CARCACA2,
C.PESO2,
(C.PESO1 + C.PESO2) TOTAL,
T.SIGLA,
T.DESCRICAO DESCRICAO_TIPIFICACAO,
Q.DESCRICAO DESCRICAO_QUALIDADE,
CL.DESCRICAO DESCRICAO_CLASSIFICACAO,
C.ID_CLASSIFICACAO_PESAGEM,
C.ID_QUALIDADE_CARCACA,
C.ID_TIPIFICACAO_GADO,
C.ID_LOTE_ABATE,
C.ID_ESPECIE_GADO,
NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE
AND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,
NVL((SELECT AVG(NVL(A.CANCELADO,0))
FROM VELKO_PEC.ACERTO A
,VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE),0) ACERTOS_CANCELADOS,
L.DATA_ENCERRAMENTO,
L.USUARIO_ENCERRAMENTO ,
C.PERCENTUAL_DESCONTO_PESO  ,
C.ORIGEM,
C.LIBERADO_ENTRADA,
velko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,L.id_lote_abate) total_recebidas ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_VIAGEM ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_VIAGEM ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_SEQUESTRO ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_SEQUESTRO ,
(select sum(quantidade_morto)
from velko_pec.lote_abate_curral la
where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,
COUNT(1) OVER() QTDE_PESADAS ,
CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR
(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN
1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,
TG2.DESCRICAO DESCRICAO_DESTINO_B
FROM VELKO_PEC.CARCACA_PESAGEM C,
VELKO_PEC.ESPECIE_GADO E,
VELKO_PEC.CLASSIFICACAO_PESAGEM CL,
VELKO_PEC.QUALIDADE_CARCACA Q,
VELKO_PEC.TIPIFICACAO_GADO T,
VELKO_PEC.LOTE_ABATE L ,
VELKO.CONFIG_VELKO CONF ,
VELKO_PEC.ORDEM_COMPRA_GADO O ,
VELKO_PEC.TIPIFICACAO_GADO TG2
WHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM
AND C.ID_QUALIDADE_CARCACA = Q.ID_QUALIDADE_CARCACA
AND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO
AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)
AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE
AND ( (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR
(CONF.VERSAO_CONTROLE_ESTOQUE = 1) )
order by  c.ID_CARCACA_PESAGEM
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "DESCRICAO_DESTINO_B" DESC

-- @statement MainTable.filtered
-- @param ID_LOTE_ABATE number 2
-- @param FILTRO1 number 100
-- @param FILTRO2 text B%
SELECT * FROM(
SELECT C.ID_CARCACA_PESAGEM,
E.DESCRICAO DESCRICAO_ESPECIE,
C.CARCACA1,
C.PESO1,
C.CARCACA2,
C.PESO2,
(C.PESO1 + C.PESO2) TOTAL,
T.SIGLA,
T.DESCRICAO DESCRICAO_TIPIFICACAO,
Q.DESCRICAO DESCRICAO_QUALIDADE,
CL.DESCRICAO DESCRICAO_CLASSIFICACAO,
C.ID_CLASSIFICACAO_PESAGEM,
C.ID_QUALIDADE_CARCACA,
C.ID_TIPIFICACAO_GADO,
C.ID_LOTE_ABATE,
C.ID_ESPECIE_GADO,
NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE
AND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,
NVL((SELECT AVG(NVL(A.CANCELADO,0))
FROM VELKO_PEC.ACERTO A
,VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE),0) ACERTOS_CANCELADOS,
L.DATA_ENCERRAMENTO,
L.USUARIO_ENCERRAMENTO ,
C.PERCENTUAL_DESCONTO_PESO  ,
C.ORIGEM,
C.LIBERADO_ENTRADA,
velko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,L.id_lote_abate) total_recebidas ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_VIAGEM ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_VIAGEM ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_SEQUESTRO ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_SEQUESTRO ,
(select sum(quantidade_morto)
from velko_pec.lote_abate_curral la
where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,
COUNT(1) OVER() QTDE_PESADAS ,
CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR
(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN
1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,
TG2.DESCRICAO DESCRICAO_DESTINO_B
FROM VELKO_PEC.CARCACA_PESAGEM C,
VELKO_PEC.ESPECIE_GADO E,
VELKO_PEC.CLASSIFICACAO_PESAGEM CL,
VELKO_PEC.QUALIDADE_CARCACA Q,
VELKO_PEC.TIPIFICACAO_GADO T,
VELKO_PEC.LOTE_ABATE L ,
VELKO.CONFIG_VELKO CONF ,
VELKO_PEC.ORDEM_COMPRA_GADO O ,
VELKO_PEC.TIPIFICACAO_GADO TG2
WHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM
AND C.ID_QUALIDADE_CARCACA = Q.ID_QUALIDADE_CARCACA
AND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO
AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)
AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE
AND ( (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR
(CONF.VERSAO_CONTROLE_ESTOQUE = 1) )
order by  c.ID_CARCACA_PESAGEM
)
/* Clausula WHERE */
WHERE 
"PESO1" >= :FILTRO1
AND "DESCRICAO_ESPECIE" LIKE :FILTRO2
/* Clausula ORDER BY */
ORDER BY "PESO1"

-- @statement MainTable.filterTest
-- @param ID_LOTE_ABATE number 2
-- @param FILTRO1 number 200
-- @param FILTRO2 number 300
SELECT * FROM(
SELECT C.ID_CARCACA_PESAGEM,
E.DESCRICAO DESCRICAO_ESPECIE,
C.CARCACA1,
C.PESO1,
C.CARCACA2,
C.PESO2,
(C.PESO1 + C.PESO2) TOTAL,
T.SIGLA,
T.DESCRICAO DESCRICAO_TIPIFICACAO,
Q.DESCRICAO DESCRICAO_QUALIDADE,
CL.DESCRICAO DESCRICAO_CLASSIFICACAO,
C.ID_CLASSIFICACAO_PESAGEM,
C.ID_QUALIDADE_CARCACA,
C.ID_TIPIFICACAO_GADO,
C.ID_LOTE_ABATE,
C.ID_ESPECIE_GADO,
NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE
AND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,
NVL((SELECT AVG(NVL(A.CANCELADO,0))
FROM VELKO_PEC.ACERTO A
,VELKO_PEC.ACERTO_LOTE AL
WHERE A.ID_ACERTO = AL.ID_ACERTO
AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE),0) ACERTOS_CANCELADOS,
L.DATA_ENCERRAMENTO,
L.USUARIO_ENCERRAMENTO ,
C.PERCENTUAL_DESCONTO_PESO  ,
C.ORIGEM,
C.LIBERADO_ENTRADA,
velko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,L.id_lote_abate) total_recebidas ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_VIAGEM ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_VIAGEM ,
(SELECT COUNT(CP.ID_CARCACA_PESAGEM)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_SEQUESTRO ,
(SELECT SUM(CP.PESO1 + CP.PESO2)
FROM VELKO_PEC.CARCACA_PESAGEM CP ,
VELKO_PEC.PARAMETROS P
WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO
AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_SEQUESTRO ,
(select sum(quantidade_morto)
from velko_pec.lote_abate_curral la
where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,
COUNT(1) OVER() QTDE_PESADAS ,
CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR
(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN
1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,
TG2.DESCRICAO DESCRICAO_DESTINO_B
FROM VELKO_PEC.CARCACA_PESAGEM C,
VELKO_PEC.ESPECIE_GADO E,
VELKO_PEC.CLASSIFICACAO_PESAGEM CL,
VELKO_PEC.QUALIDADE_CARCACA Q,
VELKO_PEC.TIPIFICACAO_GADO T,
VELKO_PEC.LOTE_ABATE L ,
VELKO.CONFIG_VELKO CONF ,
VELKO_PEC.ORDEM_COMPRA_GADO O ,
VELKO_PEC.TIPIFICACAO_GADO TG2
WHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM
AND C.ID_QUALIDADE_CARCACA = Q.ID_QUALIDADE_CARCACA
AND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO
AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)
AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE
AND ( (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR
(CONF.VERSAO_CONTROLE_ESTOQUE = 1) )
order by  c.ID_CARCACA_PESAGEM
)
/* Clausula WHERE */
WHERE 
"TOTAL" BETWEEN :FILTRO1 AND :FILTRO2
OR "DESCRICAO_DESTINO_B" IS NULL
AND 1 = 0

-- @statement Q_Empresa
-- @setup-empresa 1
-- @catalogue pesagem.empresa

-- @statement Q_ClassificacaoPesagem
-- @param ID_ESPECIE_GADO number 1
-- @param PESO number 200
-- @param CODIGO_EMPRESA number 1
-- @catalogue pesagem.classificacaoPesagem

-- @statement Q_Total
-- @param ID_LOTE_ABATE number 2
-- @catalogue pesagem.total

-- @statement Q_Parametro
-- @param codigo_empresa number 1
-- @catalogue pesagem.parametro

-- @statement Q_loteAbate
-- @param id_lote_abate number 2
-- @catalogue pesagem.loteAbate

-- @statement NumEdit1Exit
-- @param id_lote_abate number 2
-- @catalogue pesagem.dataAbateDoLote

-- @statement NumEdit1Exit.lotCompany
-- @param id_lote_abate number 5
-- @catalogue pesagem.empresaDoLote

-- @statement SpeedButton1Click.lotSearch
SELECT L.ID_LOTE_ABATE "Número",
       L.ID_ORDEM_COMPRA_GADO "Ordem Compra",
       L.NUMERO_LOTE "Lote",
       L.SEQUENCIA "Sequência",
       SUM(I.QUANTIDADE) "Cabeças",
       P.NOME "Pecuarista"
  FROM VELKO_PEC.LOTE_ABATE            L,
       VELKO_PEC.ITEM_RECEBIMENTO_GADO I,
       VELKO_PEC.RECEBIMENTO_GADO      R,
       VELKO_PEC.ORDEM_COMPRA_GADO     O,
       VELKO_VEN.ENTIDADE              P,
       VELKO_PEC.LOTE_ABATE_CURRAL     LC
 WHERE L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
   AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND R.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE
   AND L.DATA = '{{DATA}}'
   AND O.ID_LINHA_PRODUCAO = 1
 GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME

-- @statement SpeedButton1Click.lotSearchDialog
-- @param VALOR text AGRO%
SELECT * FROM (
SELECT L.ID_LOTE_ABATE "Número",
       L.ID_ORDEM_COMPRA_GADO "Ordem Compra",
       L.NUMERO_LOTE "Lote",
       L.SEQUENCIA "Sequência",
       SUM(I.QUANTIDADE) "Cabeças",
       P.NOME "Pecuarista"
  FROM VELKO_PEC.LOTE_ABATE            L,
       VELKO_PEC.ITEM_RECEBIMENTO_GADO I,
       VELKO_PEC.RECEBIMENTO_GADO      R,
       VELKO_PEC.ORDEM_COMPRA_GADO     O,
       VELKO_VEN.ENTIDADE              P,
       VELKO_PEC.LOTE_ABATE_CURRAL     LC
 WHERE L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
   AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND R.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE
   AND L.DATA = '{{DATA}}'
   AND O.ID_LINHA_PRODUCAO = 1
 GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME
)
/* Clausula WHERE */
WHERE Upper("Pecuarista") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement SpeedButton1Click.lotSearchDialogSorted
SELECT * FROM (
SELECT L.ID_LOTE_ABATE "Número",
       L.ID_ORDEM_COMPRA_GADO "Ordem Compra",
       L.NUMERO_LOTE "Lote",
       L.SEQUENCIA "Sequência",
       SUM(I.QUANTIDADE) "Cabeças",
       P.NOME "Pecuarista"
  FROM VELKO_PEC.LOTE_ABATE            L,
       VELKO_PEC.ITEM_RECEBIMENTO_GADO I,
       VELKO_PEC.RECEBIMENTO_GADO      R,
       VELKO_PEC.ORDEM_COMPRA_GADO     O,
       VELKO_VEN.ENTIDADE              P,
       VELKO_PEC.LOTE_ABATE_CURRAL     LC
 WHERE L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
   AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND R.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE
   AND L.DATA = '{{DATA}}'
   AND O.ID_LINHA_PRODUCAO = 1
 GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME
)
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Cabeças"

-- @statement SpeedButton3Click.liberacaoFat
-- @param Id_Lote_Abate number 4
-- @catalogue encerramento.liberacaoFaturamento

-- @statement SpeedButton3Click.liberar
-- @param p_id_lote_abate number 4
-- @param p_codigo_empresa number 1
 BEGIN 
   velko_pec.pkg_lote_abate.liberar_pesagem(:p_id_lote_abate, :p_codigo_empresa); 
   COMMIT; 
 END;      

-- @statement SpeedButton3Click.encerrar
-- @param p_id_lote_abate number 2
-- @param p_codigo_empresa number 1
 BEGIN 
   velko_pec.pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, :p_codigo_empresa); 
   COMMIT; 
 END;      

-- @statement VerificarLoteEsgotado
-- @param ID_LOTE_ABATE number 2
-- @catalogue endereco.loteEsgotado

-- @statement VerificaCamaraEndereco.camara
-- @param id_endereco_almoxarifado number 9
-- @catalogue endereco.camaraEndereco

-- @statement VerificaCamaraEndereco.bloqueio
-- @param id_endereco_almoxarifado number 6
-- @catalogue endereco.bloqueioEndereco

-- @statement F_ValidarEndereco.posicoes
-- @param ID_ENDERECO_ALMOXARIFADO number 3
-- @catalogue endereco.situacaoEndereco

-- @statement F_ValidarEndereco.produto
-- @param ID_ESPECIE_GADO number 1
-- @catalogue endereco.produtoEspecie

-- @statement F_ValidarEndereco.mistura
-- @param ID_ESPECIE_GADO number 1
-- @param ID_ENDERECO_ALMOXARIFADO number 2
-- @catalogue endereco.misturaProdutos

-- @statement validaEndereco.busca
SELECT E.ID_ENDERECO_ALMOXARIFADO "Código",
       E.DESCRICAO "Descrição"
  FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,
       VELKO_MAT.V_ALMOXARIFADO A,
       VELKO_MAT.CAMARA CAMARA
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND CAMARA.ID_CAMARA = E.ID_CAMARA
   AND CAMARA.TIPO_CAMARA IN ('C','S')
   AND A.CODIGO_EMPRESA = 1
AND EXISTS (select 1 from velko_mat.camara ca
where ca.id_camara = camara.id_camara
and ca.capacidade >(select count(1)
from velko_mat.endereco_almoxarifado endereco,
velko_pec.registro_abate r
where endereco.id_camara = ca.id_camara
and r.id_endereco_almoxarifado = endereco.id_endereco_almoxarifado
and r.data_abate ='{{DATA}}')
and ca.id_camara = e.id_camara )
AND ( ( EXISTS (SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
and c.liberada    = 1
and c.data_abate  = (select max(c2.data_abate)
from VELKO_PEC.HISTORICO_ABERTURA_CAMARA C2
WHERE camara.id_camara = c2.id_camara
and c2.data_abate <>'{{DATA}}')
)  ) OR
NOT EXISTS ( SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
AND C.DATA_ABATE <>'{{DATA}}') )
AND E.ATIVO = 1
AND CAMARA.ATIVO = 1
order by camara.sequencia_armazenagem

-- @statement validaEndereco.valida
 select tmp.* from (  
SELECT E.ID_ENDERECO_ALMOXARIFADO "Código",
       E.DESCRICAO "Descrição"
  FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,
       VELKO_MAT.V_ALMOXARIFADO A,
       VELKO_MAT.CAMARA CAMARA
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND CAMARA.ID_CAMARA = E.ID_CAMARA
   AND CAMARA.TIPO_CAMARA IN ('C','S')
   AND A.CODIGO_EMPRESA = 1
AND EXISTS (select 1 from velko_mat.camara ca
where ca.id_camara = camara.id_camara
and ca.capacidade >(select count(1)
from velko_mat.endereco_almoxarifado endereco,
velko_pec.registro_abate r
where endereco.id_camara = ca.id_camara
and r.id_endereco_almoxarifado = endereco.id_endereco_almoxarifado
and r.data_abate ='{{DATA}}')
and ca.id_camara = e.id_camara )
AND ( ( EXISTS (SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
and c.liberada    = 1
and c.data_abate  = (select max(c2.data_abate)
from VELKO_PEC.HISTORICO_ABERTURA_CAMARA C2
WHERE camara.id_camara = c2.id_camara
and c2.data_abate <>'{{DATA}}')
)  ) OR
NOT EXISTS ( SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
AND C.DATA_ABATE <>'{{DATA}}') )
AND E.ATIVO = 1
AND CAMARA.ATIVO = 1
order by camara.sequencia_armazenagem
 ) tmp where tmp."Código" =  5

-- @statement validaEndereco.buscaDialog
-- @param VALOR text C0%
SELECT * FROM (
SELECT E.ID_ENDERECO_ALMOXARIFADO "Código",
       E.DESCRICAO "Descrição"
  FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,
       VELKO_MAT.V_ALMOXARIFADO A,
       VELKO_MAT.CAMARA CAMARA
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND CAMARA.ID_CAMARA = E.ID_CAMARA
   AND CAMARA.TIPO_CAMARA IN ('C','S')
   AND A.CODIGO_EMPRESA = 1
AND EXISTS (select 1 from velko_mat.camara ca
where ca.id_camara = camara.id_camara
and ca.capacidade >(select count(1)
from velko_mat.endereco_almoxarifado endereco,
velko_pec.registro_abate r
where endereco.id_camara = ca.id_camara
and r.id_endereco_almoxarifado = endereco.id_endereco_almoxarifado
and r.data_abate ='{{DATA}}')
and ca.id_camara = e.id_camara )
AND ( ( EXISTS (SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
and c.liberada    = 1
and c.data_abate  = (select max(c2.data_abate)
from VELKO_PEC.HISTORICO_ABERTURA_CAMARA C2
WHERE camara.id_camara = c2.id_camara
and c2.data_abate <>'{{DATA}}')
)  ) OR
NOT EXISTS ( SELECT 1
FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C
WHERE c.id_camara   = camara.id_camara
AND C.DATA_ABATE <>'{{DATA}}') )
AND E.ATIVO = 1
AND CAMARA.ATIVO = 1
order by camara.sequencia_armazenagem
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.especie
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.ESPECIE_GADO
 WHERE ativo = 1
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.especieFemea
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.ESPECIE_GADO
 WHERE ativo = 1 AND sexo = 'F'
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.especieMacho
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.ESPECIE_GADO
 WHERE ativo = 1 and sexo = 'M'
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.tipificacaoGado
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_TIPIFICACAO_GADO "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.TIPIFICACAO_GADO
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.tipificacaoCarcaca
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_TIPIFICACAO_CARCACA "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.TIPIFICACAO_CARCACA
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.qualidade
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_QUALIDADE_CARCACA "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.QUALIDADE_CARCACA
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.classificacao
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_CLASSIFICACAO_PESAGEM "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = 1
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.ocorrencia
-- @param VALOR text %A%
SELECT * FROM (
SELECT ID_OCORRENCIA_ABATE "ID", DESCRICAO "Descrição"
  FROM VELKO_PEC.OCORRENCIA_ABATE
 ORDER BY DESCRICAO
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.idade
-- @param VALOR text %A%
SELECT * FROM (
SELECT CODIGO_IDADE "Código", DESCRICAO "Descrição"
  FROM VELKO_PEC.IDADE
)
/* Clausula WHERE */
WHERE Upper("Descrição") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement Pesquisa.fornecedor
-- @param VALOR text BAL%
SELECT * FROM (
SELECT codigo_fornecedor "Código", razao_social "Razão Social"
  FROM VELKO_MAT.FORNECEDOR
)
/* Clausula WHERE */
WHERE Upper("Razão Social") LIKE :VALOR
/* Clausula ORDER BY */

-- @statement DBEdit1Exit.especie
-- @param id_especie_gado number 1
-- @catalogue detalhe.especie

-- @statement DBEdit7Exit.classificacao
-- @param ID_ESPECIE_GADO number 1
-- @param PESO number 261
-- @catalogue detalhe.classificacaoPorPeso

-- @statement AtualizaTela.estacao
-- @param codigo_empresa number 1
-- @param estacao text {{ESTACAO}}
-- @catalogue pesagem.parametroBalanca

-- @statement travaLote
-- @param id_lote_abate number 2
-- @catalogue importacao.travaLote

-- @statement SpeedButton6Click.ultimoNumero
-- @param id_lote_abate number 2
-- @catalogue pesagem.ultimoNumero

-- @statement SpeedButton6Click.horarios
-- @param data_inicio date {{DATA}} 08:00:00
-- @param data_fim date {{DATA}} 08:45:00
-- @param id_lote_abate number 2
-- @catalogue pesagem.horariosLote

-- @statement SpeedButton6Click.insert
-- @param ID_CARCACA_PESAGEM number 31
-- @param ID_CLASSIFICACAO_PESAGEM number 111
-- @param CARCACA1 number 25
-- @param CARCACA2 number 26
-- @param PESO1 number 0
-- @param PESO2 number 0
-- @param ID_QUALIDADE_CARCACA number 1
-- @param ID_TIPIFICACAO_GADO number 1
-- @param ID_LOTE_ABATE number 2
-- @param ID_ESPECIE_GADO number 1
-- @param ID_TIPIFICACAO_CARCACA number 1
-- @param ID_ENDERECO_ALMOXARIFADO number 1
-- @param MODIFICADO number 0
-- @param TARA number 1.5
-- @param ID_OCORRENCIA_ABATE null
-- @param NOME_TERMINAL text {{ESTACAO}}
-- @param ID_ENDERECO_ALMOXARIFADO_B number 1
-- @param ID_TIPIFICACAO_GADO_B null
-- @catalogue pesagem.insereCarcacaGerada

-- @statement SpeedButton6Click.registroAbate
-- @param ID_QUALIDADE number 1
-- @param ID_TIPIFICACAO number 1
-- @param ID_TIPIFICACAO_B null
-- @param ID_ENDERECO_ALMOXARIFADO number 1
-- @param ID_ENDERECO_ALMOXARIFADO_B null
-- @param ID_ESPECIE number 1
-- @param ID_CARCACA_PESAGEM number 1
-- @catalogue pesagem.atualizaRegistroAbate

-- @statement Q_ImportacaoCarcacaCampos
-- @param id_importacao_carcaca number 1
-- @catalogue configuracao.importacaoCarcacaCampos

-- @statement UPD_ImportacaoCarcaca
-- @param id_importacao_carcaca number 1
-- @param formato_arquivo text C
-- @param codigo_fornecedor number 1
-- @param id_especie_padrao number 1
-- @param id_tipificacao_gado_padrao number 1
-- @param id_tipificacao_carcaca_padrao number 1
-- @param id_qualidade_padrao number 1
-- @param id_idade_padrao number 2
-- @param id_endereco_padrao number 1
-- @param VALIDAR_QUANTIDADE_CABECAS number 1
-- @param idade_meses_abaixo number 24
-- @param id_idade number 1
-- @param femea_meses_acima number 30
-- @param macho_meses_acima number 36
-- @param id_especie_femea number 2
-- @param id_especie_macho number 4
-- @param id_especie_femea_rec_idade number 3
-- @param id_especie_macho_rec_idade number 5
-- @param old_id_importacao_carcaca number 1
update velko_pec.importacao_carcaca
set
  id_importacao_carcaca = :id_importacao_carcaca,
  formato_arquivo = :formato_arquivo,
  codigo_fornecedor = :codigo_fornecedor,
  id_especie_padrao = :id_especie_padrao,
  id_tipificacao_gado_padrao = :id_tipificacao_gado_padrao,
  id_tipificacao_carcaca_padrao = :id_tipificacao_carcaca_padrao,
  id_qualidade_padrao = :id_qualidade_padrao,
  id_idade_padrao = :id_idade_padrao,
  id_endereco_padrao = :id_endereco_padrao,
  VALIDAR_QUANTIDADE_CABECAS = :VALIDAR_QUANTIDADE_CABECAS,
  idade_meses_abaixo = :idade_meses_abaixo,
  id_idade = :id_idade,
  femea_meses_acima = :femea_meses_acima,
  macho_meses_acima = :macho_meses_acima,
  id_especie_femea = :id_especie_femea,
  id_especie_macho = :id_especie_macho,
  id_especie_femea_rec_idade = :id_especie_femea_rec_idade,
  id_especie_macho_rec_idade = :id_especie_macho_rec_idade
where id_importacao_carcaca = :old_id_importacao_carcaca

-- @statement UPD_ImportacaoCarcacaCampos
-- @param id_importacao_carcaca_campos number 10
-- @param id_importacao_carcaca number 1
-- @param importar number 1
-- @param nome_campo text Peso 2
-- @param posicao_csv number 10
-- @param posicao_inicial null
-- @param posicao_final null
-- @param old_id_importacao_carcaca_campos number 10
update velko_pec.importacao_carcaca_campos
set
  id_importacao_carcaca_campos = :id_importacao_carcaca_campos,
  id_importacao_carcaca = :id_importacao_carcaca,
  importar = :importar,
  nome_campo = :nome_campo,
  posicao_csv = :posicao_csv,
  posicao_inicial = :posicao_inicial,
  posicao_final = :posicao_final
 where id_importacao_carcaca_campos = :old_id_importacao_carcaca_campos

-- @statement ExitCheck.especie
-- @param id_especie_gado number 3
-- @catalogue configuracao.especie

-- @statement ExitCheck.idade
-- @param codigo_idade text 2D
-- @catalogue configuracao.idade

-- @statement SqlEnderecoPadrao.busca
SELECT E.ID_ENDERECO_ALMOXARIFADO "Código",
       E.DESCRICAO "Descrição"
  FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,
       VELKO_MAT.V_ALMOXARIFADO A,
       VELKO_MAT.CAMARA CAMARA
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND CAMARA.ID_CAMARA = E.ID_CAMARA
   AND CAMARA.TIPO_CAMARA IN('C','S')
   AND A.CODIGO_EMPRESA = '1'
AND E.ATIVO = 1
AND CAMARA.ATIVO = 1
 order by camara.sequencia_armazenagem

-- @statement SqlEnderecoPadrao.resolve
-- @param CODIGO number 1
select tmp.* from (
SELECT E.ID_ENDERECO_ALMOXARIFADO "Código",
       E.DESCRICAO "Descrição"
  FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,
       VELKO_MAT.V_ALMOXARIFADO A,
       VELKO_MAT.CAMARA CAMARA
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND CAMARA.ID_CAMARA = E.ID_CAMARA
   AND CAMARA.TIPO_CAMARA IN('C','S')
   AND A.CODIGO_EMPRESA = '1'
AND E.ATIVO = 1
AND CAMARA.ATIVO = 1
 order by camara.sequencia_armazenagem
) tmp
where tmp."Código" = :CODIGO

-- @statement Q_ImportacaoCarcaca
-- @param codigo_empresa number 2
select i.*,
       e.descricao descricao_especie,
       t.descricao descricao_destino,
       tc.descricao descricao_tipificacao,
       q.descricao descricao_qualidade,
       id.codigo_idade codigo_idade,
       id.descricao descricao_idade,
       en.busca codigo_endereco,
       en.descricao descricao_endereco,
       f.razao_social razao_social_fornecedor
  from velko_pec.importacao_carcaca i,
       velko_pec.especie_gado e,
       velko_pec.tipificacao_gado t,
       velko_pec.tipificacao_carcaca tc,
       velko_pec.qualidade_carcaca q,
       velko_pec.idade id,
       velko_mat.endereco_almoxarifado en,
       velko_mat.fornecedor f
 where i.id_especie_padrao = e.id_especie_gado(+)
   and i.id_tipificacao_gado_padrao = t.id_tipificacao_gado(+)
   and i.id_tipificacao_carcaca_padrao = tc.id_tipificacao_carcaca(+)
   and i.id_qualidade_padrao = q.id_qualidade_carcaca(+)
   and i.id_idade_padrao = id.id_idade(+)
   and i.id_endereco_padrao = en.id_endereco_almoxarifado(+)
   and i.codigo_fornecedor = f.codigo_fornecedor(+)
   and i.codigo_empresa = :codigo_empresa

-- @statement Q_ImportacaoCarcacaCampos.import
-- @param id_importacao_carcaca number 2
select i.*,
       max(case when i.importar = 1 then i.posicao_csv else 0 end) over() quantidade_maxima_campos_csv,
       max(case when i.importar = 1 then i.posicao_final else 0 end)  over() tamanho_maximo_linha_bloco
  from velko_pec.importacao_carcaca_campos i
where i.id_importacao_carcaca = :id_importacao_carcaca
order by i.posicao_csv, i.posicao_inicial, i.id_importacao_carcaca_campos

-- @statement DeParaEspecie
-- @param id_especie_gado_origem text NO
-- @param codigo_fornecedor number 1
-- @catalogue importacao.dePara.especie

-- @statement DeParaDestino
-- @param id_tipificacao_gado_origem text E
-- @param codigo_fornecedor number 1
-- @catalogue importacao.dePara.destino

-- @statement DeParaTipificacaoCarcaca
-- @param id_tipificacao_carcaca_origem number 2
-- @param codigo_fornecedor number 1
-- @catalogue importacao.dePara.tipificacaoCarcaca

-- @statement DeParaQualidade
-- @param id_qualidade_carcaca_origem text B
-- @param codigo_fornecedor number 1
-- @catalogue importacao.dePara.qualidade

-- @statement DeParaIdade
-- @param id_idade_origem text 6
-- @param codigo_fornecedor number 1
-- @catalogue importacao.dePara.idade

-- @statement ReclassificaIdade
-- @param p_id_idade number 2
-- @param p_meses number 24
-- @catalogue importacao.idadeAteMeses

-- @statement ReclassificaEspecie.sexo
-- @param id_especie_gado number 3
-- @catalogue importacao.sexoEspecie

-- @statement LeituraPesagem.classes
-- @param ID_ESPECIE_GADO number 1
-- @param CODIGO_EMPRESA number 1
-- @catalogue importacao.classesPesagemEspecie

-- @statement ReclassificaEspecie.idade
-- @param p_id_idade number 4
-- @param p_meses number 30
-- @catalogue importacao.idadeAcimaMeses

-- @statement VerificaQuantidadeRestante
-- @param ID_LOTE_ABATE number 1
-- @catalogue endereco.loteEsgotado

-- @statement Q_CarcacaPesagem
select c.*, r.sequencia_abate,
       c.id_especie_gado id_especie_gado_original,
       c.id_idade id_idade_original,
       cast(null as varchar2(1)) selecionado_reclassificacao
  from velko_pec.carcaca_pesagem c,
       velko_pec.registro_abate r
 where c.id_carcaca_pesagem = r.id_carcaca_pesagem
   and 1 = 2

-- @statement F_LoteAbateQuantidadeMortos.MainTable
-- @param ID_LOTE_ABATE number 2
-- @catalogue mortos.loteAbate

-- @statement F_LoteAbateQuantidadeMortos.UPD_MainTable
-- @param QTDE_MORTOS_VIAGEM number 1
-- @param QTDE_MORTOS_SEQUESTRO number 1
-- @param OLD_ID_LOTE_ABATE number 2
-- @catalogue mortos.modificaLoteAbate

-- @statement Q_ValidaDados
-- @param ID_LOTE_ABATE number 2
-- @param CODIGO_EMPRESA number 1
SELECT P.TIPIFICACAO_MORTOS,
       P.TIPIFICACAO_SEQUESTRO,
       (SELECT COUNT(C.ID_CARCACA_PESAGEM) FROM VELKO_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) QTDE_MORTOS_SEQUESTRO,
       (SELECT COUNT(C.ID_CARCACA_PESAGEM) FROM VELKO_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) QTDE_MORTOS_VIAGEM,
       (SELECT sum(nvl(quantidade_morto,0) + nvl(quantidade,0)) FROM VELKO_PEC.LOTE_ABATE_CURRAL LC
         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) QTDE_RECEBIDA
  FROM VELKO_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- @statement UPD_MainTable.modify
-- @param CARCACA1 number 1
-- @param PESO1 number 132.4
-- @param CARCACA2 number 2
-- @param PESO2 number 129.8
-- @param ID_CLASSIFICACAO_PESAGEM number 112
-- @param ID_QUALIDADE_CARCACA number 1
-- @param ID_TIPIFICACAO_GADO number 1
-- @param ID_LOTE_ABATE number 2
-- @param ID_ESPECIE_GADO number 1
-- @param PERCENTUAL_DESCONTO_PESO number 2.5
-- @param OLD_ID_CARCACA_PESAGEM number 1
-- @catalogue pesagem.modificaCarcaca

-- @statement UPD_MainTable.delete
-- @param OLD_ID_CARCACA_PESAGEM number 1
-- @catalogue pesagem.excluiCarcaca

-- @statement B_NovoClick.encerrado
-- @param id_lote_abate number 4
-- @catalogue pesagem.encerramentoLote

-- @statement bImportarCarcacaClick.desfazer
-- @param id_lote_abate number 3
 begin 
   delete from velko_pec.historico_abertura_camara_item i where i.id_registro_abate in (select ra.id_registro_abate from velko_pec.registro_abate ra where ra.id_lote_abate = :id_lote_abate);  
   delete from velko_pec.registro_abate where id_lote_abate = :id_lote_abate; 
   delete from velko_pec.carcaca_pesagem where id_lote_abate = :id_lote_abate; 
 update velko_pec.lote_abate set pesagens_importadas = 0 where id_lote_abate = :id_lote_abate; 
   commit; 
 end;

-- @statement GeraQuarteioLote
-- @param p_id_carcaca_pesagem number 1
 BEGIN 
   velko_pcp.pkg_quarteio.gera_quarteio_pesagem_carcaca(:p_id_carcaca_pesagem, 0); 
   COMMIT; 
 END;      

-- @statement EstornaQuarteioLote
-- @param p_id_carcaca_pesagem number 19
 BEGIN 
   velko_pcp.pkg_quarteio.estorna_quart_pesagem_carcaca(:p_id_carcaca_pesagem, 0); 
   COMMIT; 
 END;      

-- @statement Importar.insertCarcaca
-- @param ID_CARCACA_PESAGEM number 31
-- @param ID_CLASSIFICACAO_PESAGEM number 112
-- @param CARCACA1 number 1
-- @param CARCACA2 number 2
-- @param PESO1 number 128.4
-- @param PESO2 number 127.9
-- @param ID_QUALIDADE_CARCACA number 1
-- @param ID_QUALIDADE_CARCACA_B number 1
-- @param ID_TIPIFICACAO_GADO number 1
-- @param ID_LOTE_ABATE number 1
-- @param ID_ESPECIE_GADO number 1
-- @param ID_TIPIFICACAO_CARCACA number 1
-- @param ID_ENDERECO_ALMOXARIFADO number 1
-- @param MODIFICADO number 0
-- @param TARA number 1.5
-- @param ID_OCORRENCIA_ABATE text 
-- @param NOME_TERMINAL text {{ESTACAO}}
-- @param id_idade number 4
-- @param ID_ENDERECO_ALMOXARIFADO_B number 1
-- @param ID_TIPIFICACAO_GADO_B number 1
-- @catalogue importacao.insereCarcaca

-- @statement Importar.insertImportacao
-- @param id_carcaca_pesagem_importacao number 7
-- @param id_carcaca_pesagem number 1
-- @param data_abate date {{DATA}}
-- @param sequencia_abate number 1
-- @param id_especie number 1
-- @param id_idade number 4
-- @param selecionado text X
-- @catalogue importacao.insereImportacao

-- @statement Importar.marcaLote
-- @param id_lote_abate number 1
-- @catalogue importacao.marcaLote

-- @statement Importar.apagaArquivo
-- @param id_lote_abate number 3
-- @catalogue importacao.apagaArquivo

-- @statement Importar.gravaArquivo
-- @param id_lote_abate_arquivo number 2
-- @param id_lote_abate number 1
-- @param arquivo text 1;1;B;N;1;A;4;128,4;
-- @catalogue importacao.insereArquivo

-- @statement Captura.travaMeia
-- @param ID_CARCACA_PESAGEM number 1
-- @catalogue captura.travaMeia

-- @statement Captura.leRegistro
-- @param ID_CARCACA_PESAGEM number 1
-- @param BANDA text A
-- @catalogue captura.leRegistro

-- @statement Captura.apagaRegistro
-- @param ID_CARCACA_PESAGEM number 1
-- @param BANDA text B
-- @catalogue captura.apagaRegistro

-- @statement Captura.insereRegistro
-- @param ID_CARCACA_PESAGEM number 1
-- @param BANDA text A
-- @param PESO number 131.2
-- @param LEITURA text S S     131.20 kg
-- @param DATA_CAPTURA date {{DATA}} 07:15:00
-- @param NOME_TERMINAL text {{ESTACAO}}
-- @catalogue captura.insereRegistro

-- @statement Captura.contaRegistros
-- @param ID_LOTE_ABATE number 2
-- @catalogue captura.contaRegistros

-- @statement Captura.registraCorrecao
-- @param FORM text F_CarcacaPesagem
-- @param ACTION text Correção de peso capturado
-- @param LOG text Carcaça 001 — Banda A: peso capturado 131,20 kg, corrigido de 131,20 kg para 130,00 kg
-- @catalogue captura.registraCorrecao

-- @statement Etiqueta.carcacaPorNumero
-- @param ID_LOTE_ABATE number 2
-- @param NUMERO number 3
-- @catalogue etiqueta.carcacaPorNumero
