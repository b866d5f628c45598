-- Demo plant: two companies, their lines, catalogues, cold rooms, purchase orders and lots of the
-- day of loading. One script for both engines (server/DemoPlant writes it in each engine's SQL):
-- tables and routines by their qualified names (VELKO_PEC.LOTE_ABATE, VELKO_PEC.PKG_X__Y); in
-- double braces, DIA is the day and DIA-N the day N days before (yyyy-mm-dd), CRLF a line end
-- inside a text, SEQUENCE NAME N a sequence's last value. Runs on an initialised, empty database
-- inside one transaction.

INSERT INTO VELKO.CONFIG_VELKO (ID_CONFIG_VELKO, VERSAO_CONTROLE_ESTOQUE, GERAR_ESTOQUE_ABATE, ATIVA_LOG_AUDITORIA)
VALUES (1, 2, 'P', 0);

INSERT INTO VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES
    (1, 'Frigorífico Vale do Rio Claro Ltda'),
    (2, 'Frigorífico Campos Altos Ltda');
-- Every user may work with both companies.
INSERT INTO VELKO.USUARIO_EMPRESA (GRANTEE, CODIGO_EMPRESA) VALUES ('PUBLIC', 1), ('PUBLIC', 2);

INSERT INTO VELKO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES
    (1, 'JOAO BATISTA PEREIRA'),
    (2, 'AGROPECUARIA SANTA LUZIA LTDA'),
    (3, 'FAZENDA TRES CORREGOS'),
    (4, 'ANTONIO CARLOS MENDES');

INSERT INTO VELKO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES
    (101, 'CB-M', 'CARCACA BOVINA MACHO'),
    (102, 'CB-F', 'CARCACA BOVINA FEMEA');

-- ------------------------------------------------------------------ production lines
INSERT INTO VELKO_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES
    (10, 1, 'CAMARAS FRIAS - UNIDADE 1'),
    (20, 2, 'CAMARAS FRIAS - UNIDADE 2');

INSERT INTO VELKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, CODIGO_ALMOXARIFADO_PRODUCAO,
                                       ID_ENDERECO_ALMOXARIFADO, UTILIZA_PLANO_ARMAZENAGEM, ATIVA, TIPO_PROCESSO) VALUES
    (1, 1, 'ABATE BOVINOS', 10, 1, 0, 1, 'M'),
    (2, 1, 'DESOSSA', 10, NULL, 0, 1, 'D'),
    (3, 1, 'ABATE BOVINOS - LINHA ANTIGA', 10, NULL, 0, 0, 'M'),
    (4, 2, 'ABATE BOVINOS - CAMPOS ALTOS', 20, 12, 0, 1, 'M'),
    (5, 2, 'MIUDOS', 20, NULL, 0, 1, 'D'),
    (6, 2, 'ABATE BUBALINOS', 20, NULL, 0, 0, 'M');

-- ------------------------------------------------------------------ catalogues
INSERT INTO VELKO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO, SEXO, SEQUENCIAL_PRODUTO) VALUES
    (1, 'BOI', 1, 'M', 101),
    (2, 'VACA', 1, 'F', 102),
    (3, 'NOVILHA', 1, 'F', 102),
    (4, 'TOURO', 1, 'M', 101),
    (5, 'NOVILHO', 1, 'M', 101),
    (6, 'BUFALO', 0, 'M', 101);

-- Weight classes per gender class and company, inclusive bands: id = company * 100 + class * 10 + band.
INSERT INTO VELKO_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, DESCRICAO, ID_ESPECIE_GADO, PESO_INICIAL,
                                              PESO_FINAL, ATIVO, CODIGO_EMPRESA)
SELECT E.CODIGO_EMPRESA * 100 + G.ID_ESPECIE_GADO * 10 + B.BANDA,
       G.DESCRICAO || ' ' || B.NOME, G.ID_ESPECIE_GADO, B.INICIAL, B.FINAL, 1, E.CODIGO_EMPRESA
  FROM VELKO_FIS.EMPRESA E,
       VELKO_PEC.ESPECIE_GADO G,
       (SELECT 1 AS BANDA, 'LEVE' AS NOME, 0 AS INICIAL, 200 AS FINAL
        UNION ALL SELECT 2, 'MEDIO', 200.01, 280
        UNION ALL SELECT 3, 'PESADO', 280.01, 9999) B
 WHERE G.ATIVO = 1;
-- A class no longer in use: it must never be chosen.
INSERT INTO VELKO_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, DESCRICAO, ID_ESPECIE_GADO, PESO_INICIAL,
                                              PESO_FINAL, ATIVO, CODIGO_EMPRESA)
VALUES (119, 'BOI ESPECIAL (INATIVA)', 1, 0, 9999, 0, 1);

INSERT INTO VELKO_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA, GERA_QUARTEIO_VIRTUAL) VALUES
    (1, 'NORMAL', 'N', 0),
    (2, 'EXPORTACAO', 'EXP', 0),
    (3, 'MORTO EM VIAGEM', 'MV', 0),
    (4, 'SEQUESTRO', 'SEQ', 0),
    (5, 'DESCLASSIFICADO', 'DES', 0),
    (6, 'CHARQUE', 'CHQ', 1);
INSERT INTO VELKO_PEC.TIPIFICACAO_CARCACA (ID_TIPIFICACAO_CARCACA, DESCRICAO) VALUES
    (1, 'CONVEXA'), (2, 'SUBCONVEXA'), (3, 'RETILINEA');
INSERT INTO VELKO_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES
    (1, 'PRIMEIRA'), (2, 'SEGUNDA'), (3, 'TERCEIRA');
INSERT INTO VELKO_PEC.OCORRENCIA_ABATE (ID_OCORRENCIA_ABATE, DESCRICAO) VALUES
    (1, 'CONTUSAO'), (2, 'ABSCESSO'), (3, 'FRATURA'), (4, 'CISTICERCOSE');
INSERT INTO VELKO_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO, MESES_FIM) VALUES
    (1, 'DL', 'DENTE DE LEITE', 12),
    (2, '2D', 'DOIS DENTES', 24),
    (3, '4D', 'QUATRO DENTES', 30),
    (4, '6D', 'SEIS DENTES', 36),
    (5, '8D', 'OITO DENTES', 48);

-- ------------------------------------------------------------------ company parameters
INSERT INTO VELKO_PEC.PARAMETROS (CODIGO_EMPRESA, CODIGO_ALMOXARIFADO_PADRAO, CODIGO_TIPO_MOVIMENTACAO,
                                   UTILIZA_END_CLASS_FINAL, PERC_DESCONTO_ACERTO_PRECO, UTILIZA_DESCONTO_DEFAULT_PRECO,
                                   INFORMAR_ANIMAIS_MORTOS, UTILIZA_DESCLASSIFICACAO_BANDA, TARA_PESAGEM_CARCACA,
                                   TIPIFICACAO_MORTOS, TIPIFICACAO_SEQUESTRO) VALUES
    (1, 10, 1, 0, 2.5, 1, 1, 1, 1.5, 3, 4),
    (2, 20, 1, 0, 0, 0, 0, 0, 0, 3, 4);

-- ------------------------------------------------------------------ cold rooms and addresses
-- Storage order differs from the numbering on purpose: room 02 is filled first.
INSERT INTO VELKO_MAT.CAMARA (ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM) VALUES
    (1, 'CAMARA 01 - RESFRIAMENTO', 'C', 1, 300, 2),
    (2, 'CAMARA 02 - RESFRIAMENTO', 'C', 1, 200, 1),
    (3, 'CAMARA 03 - SEQUESTRO', 'S', 1, 30, 3),
    (4, 'CAMARA 04 - ESTOCAGEM', 'E', 1, 500, 4),
    (5, 'CAMARA 05 - DESATIVADA', 'C', 0, 100, 5),
    (6, 'CAMARA 01 - UNIDADE 2', 'C', 1, 150, 1);

INSERT INTO VELKO_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, BUSCA, ID_CAMARA,
                                              CODIGO_ALMOXARIFADO, ATIVO, ALOCADO, TIPO_ENDERECO, NUMERO_POSICOES,
                                              MODO_ARMAZENAGEM, PERMITE_MISTURAR_PRODUTOS, SITUACAO) VALUES
    (1, 'C01 TRILHO 01', 'C01T01', 1, 10, 1, 0, 'C', 60, 'C', 1, NULL),
    (2, 'C01 TRILHO 02', 'C01T02', 1, 10, 1, 0, 'C', 60, 'C', 0, NULL),
    (3, 'C01 GANCHO 01', 'C01G01', 1, 10, 1, 0, 'U', 1, 'C', 1, NULL),
    (4, 'C01 GANCHO 02', 'C01G02', 1, 10, 1, 1, 'U', 1, 'C', 1, NULL),
    (5, 'C02 TRILHO 01', 'C02T01', 2, 10, 1, 0, 'C', 40, NULL, NULL, NULL),
    (6, 'C02 TRILHO 02', 'C02T02', 2, 10, 1, 0, 'C', 40, 'C', 1, 'B'),
    (7, 'C02 PALETE 01', 'C02P01', 2, 10, 1, 0, 'C', 20, 'P', 1, NULL),
    (8, 'C03 SEQUESTRO 01', 'C03S01', 3, 10, 1, 0, 'C', 30, 'C', 1, NULL),
    (9, 'C04 PRATELEIRA 01', 'C04P01', 4, 10, 1, 0, 'C', 100, 'C', 1, NULL),
    (10, 'C01 TRILHO 03 (INATIVO)', 'C01T03', 1, 10, 0, 0, 'C', 60, 'C', 1, NULL),
    (11, 'C05 TRILHO 01', 'C05T01', 5, 10, 1, 0, 'C', 40, 'C', 1, NULL),
    (12, 'U2 C01 TRILHO 01', 'U2C01T01', 6, 20, 1, 0, 'C', 60, 'C', 1, NULL),
    (13, 'U2 C01 TRILHO 02', 'U2C01T02', 6, 20, 1, 0, 'C', 60, 'C', 1, NULL);

INSERT INTO VELKO_MAT.MOTIVO_BLOQUEIO_ENDERECO (ID_MOTIVO_BLOQUEIO_ENDERECO, DESCRICAO) VALUES
    (1, 'MANUTENCAO DO TRILHO'),
    (2, 'HIGIENIZACAO');
INSERT INTO VELKO_MAT.HISTORICO_BLOQUEIO_ENDERECO (ID_HISTORICO_BLOQUEIO_ENDERECO, ID_ENDERECO_ALMOXARIFADO,
                                                    ID_MOTIVO_BLOQUEIO_ENDERECO, TIPO, DATA, USUARIO, OBSERVACAO) VALUES
    (1, 6, 2, 'B', '{{DIA-10}} 08:00:00', 'DEMO', 'Higienização semanal'),
    (2, 6, 1, 'B', '{{DIA-1}} 14:30:00', 'DEMO', 'Roldanas com folga');

-- Openings of the rooms for earlier slaughter days, all released.
INSERT INTO VELKO_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, ID_CAMARA, LIBERADA, DATA_ABATE) VALUES
    (1, 1, 1, '{{DIA-1}} 00:00:00'),
    (2, 3, 0, '{{DIA-2}} 00:00:00'),
    (3, 3, 1, '{{DIA-1}} 00:00:00');

-- ------------------------------------------------------------------ suppliers and code translations
INSERT INTO VELKO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) VALUES
    (1, 'BALANCAS PRECISAO INDUSTRIAL LTDA', '12345678000190'),
    (2, 'PESAGEM CENTRO-OESTE LTDA', '98765432000110');
INSERT INTO VELKO_VEN.FORNECEDOR_INTEGRACAO (ID_FORNECEDOR_INTEGRACAO, CNPJ) VALUES
    (1, '12345678000190'),
    (2, '98765432000110');

INSERT INTO VELKO_PEC.ESPECIE_GADO_INTEGRA (ID_FORNECEDOR_INTEGRACAO, ID_ESPECIE_GADO_ORIGEM, ID_ESPECIE_GADO) VALUES
    (1, 'B', 1), (1, 'V', 2), (1, 'N', 3), (1, 'T', 4), (1, 'NO', 5),
    (2, '01', 1), (2, '02', 2), (2, '03', 3), (2, '04', 4), (2, '05', 5);
INSERT INTO VELKO_PEC.TIPIFICACAO_GADO_INTEGRA (ID_FORNECEDOR_INTEGRACAO, ID_TIPIFICACAO_GADO_ORIGEM,
                                                 ID_TIPIFICACAO_GADO) VALUES
    (1, 'N', 1), (1, 'E', 2), (1, 'M', 3), (1, 'S', 4), (1, 'D', 5), (1, 'C', 6),
    (2, '01', 1), (2, '02', 2), (2, '03', 3), (2, '04', 4);
INSERT INTO VELKO_PEC.TIPIFICACAO_CARCACA_INTEGRA (ID_FORNECEDOR_INTEGRACAO, ID_TIPIFICACAO_CARCACA_ORIGEM,
                                                    ID_TIPIFICACAO_CARCACA) VALUES
    (1, 1, 1), (1, 2, 2), (1, 3, 3),
    (2, 1, 1), (2, 2, 2), (2, 3, 3);
INSERT INTO VELKO_PEC.QUALIDADE_CARCACA_INTEGRA (ID_FORNECEDOR_INTEGRACAO, ID_QUALIDADE_CARCACA_ORIGEM,
                                                  ID_QUALIDADE_CARCACA) VALUES
    (1, 'A', 1), (1, 'B', 2), (1, 'C', 3),
    (2, '1', 1), (2, '2', 2), (2, '3', 3);
INSERT INTO VELKO_PEC.IDADE_INTEGRA (ID_FORNECEDOR_INTEGRACAO, ID_IDADE_ORIGEM, ID_IDADE) VALUES
    (1, '0', 1), (1, '2', 2), (1, '4', 3), (1, '6', 4), (1, '8', 5),
    (2, '0', 1), (2, '2', 2), (2, '4', 3), (2, '6', 4), (2, '8', 5);

-- ------------------------------------------------------------------ import layouts
-- Company 1: ";"-separated lines, one per half carcass (the slaughter sequence pairs the halves),
-- without the slaughter date; heads must match the animals received.
INSERT INTO VELKO_PEC.IMPORTACAO_CARCACA (ID_IMPORTACAO_CARCACA, CODIGO_EMPRESA, FORMATO_ARQUIVO, CODIGO_FORNECEDOR,
        ID_ESPECIE_PADRAO, ID_TIPIFICACAO_GADO_PADRAO, ID_TIPIFICACAO_CARCACA_PADRAO, ID_QUALIDADE_PADRAO,
        ID_IDADE_PADRAO, ID_ENDERECO_PADRAO, VALIDAR_QUANTIDADE_CABECAS, IDADE_MESES_ABAIXO, ID_IDADE,
        FEMEA_MESES_ACIMA, MACHO_MESES_ACIMA, ID_ESPECIE_FEMEA, ID_ESPECIE_MACHO, ID_ESPECIE_FEMEA_REC_IDADE,
        ID_ESPECIE_MACHO_REC_IDADE) VALUES
    (1, 1, 'C', 1, 1, 1, 1, 1, 2, 1, 1, 24, 1, 30, 36, 2, 4, 3, 5),
-- Company 2: fixed-width lines, one per carcass with both weights.
    (2, 2, 'B', 2, 1, 1, 1, 1, 2, 12, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS (ID_IMPORTACAO_CARCACA_CAMPOS, ID_IMPORTACAO_CARCACA, IMPORTAR,
                                                  NOME_CAMPO, POSICAO_CSV, POSICAO_INICIAL, POSICAO_FINAL) VALUES
    (1, 1, 1, 'Sequência Abate', 1, NULL, NULL),
    (2, 1, 1, 'Lote Abate', 2, NULL, NULL),
    (3, 1, 1, 'Gênero', 3, NULL, NULL),
    (4, 1, 1, 'Destino', 4, NULL, NULL),
    (5, 1, 1, 'Tipificação', 5, NULL, NULL),
    (6, 1, 1, 'Qualidade', 6, NULL, NULL),
    (7, 1, 1, 'Idade', 7, NULL, NULL),
    (8, 1, 1, 'Peso 1', 8, NULL, NULL),
    (9, 1, 1, 'Animal Selecionado', 9, NULL, NULL),
    (10, 1, 0, 'Peso 2', 10, NULL, NULL),
    (11, 1, 0, 'Data Abate', 11, NULL, NULL),
    (21, 2, 1, 'Sequência Abate', NULL, 1, 4),
    (22, 2, 1, 'Lote Abate', NULL, 5, 8),
    (23, 2, 1, 'Gênero', NULL, 9, 10),
    (24, 2, 1, 'Destino', NULL, 11, 12),
    (25, 2, 1, 'Tipificação', NULL, 13, 13),
    (26, 2, 1, 'Qualidade', NULL, 14, 14),
    (27, 2, 1, 'Idade', NULL, 15, 15),
    (28, 2, 1, 'Peso 1', NULL, 16, 22),
    (29, 2, 1, 'Peso 2', NULL, 23, 29),
    (30, 2, 0, 'Data Abate', NULL, 30, 39),
    (31, 2, 0, 'Animal Selecionado', NULL, 40, 40);

-- ------------------------------------------------------------------ purchase orders, receptions, pens
INSERT INTO VELKO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO,
                                          ID_LINHA_PRODUCAO, DATA) VALUES
    (1, 1, 1, 1, '{{DIA-3}} 00:00:00'),
    (2, 1, 2, 1, '{{DIA-3}} 00:00:00'),
    (3, 1, 3, 1, '{{DIA-2}} 00:00:00'),
    (4, 1, 4, 1, '{{DIA-2}} 00:00:00'),
    (5, 2, 2, 4, '{{DIA-2}} 00:00:00'),
    (6, 1, 3, 1, '{{DIA-2}} 00:00:00');
INSERT INTO VELKO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE_PROPRIETARIO, DATA) VALUES
    (1, 1, 1, '{{DIA-1}} 06:30:00'),
    (2, 2, 2, '{{DIA-1}} 07:10:00'),
    (3, 3, 3, '{{DIA-1}} 09:45:00'),
    (4, 4, 4, '{{DIA-1}} 10:20:00'),
    (5, 5, 2, '{{DIA-1}} 08:00:00'),
    (6, 6, 3, '{{DIA-1}} 08:00:00');
INSERT INTO VELKO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES
    (1, 1, 1, 6),
    (2, 1, 3, 4),
    (3, 2, 1, 25),
    (4, 2, 2, 15),
    (5, 3, 1, 6),
    (6, 4, 2, 8),
    (7, 5, 1, 20),
    (8, 6, 1, 4);

-- Lots of the day: 1 without carcasses (the sample scale file imports into it), 2 with generated
-- carcasses, 3 imported, 4 closed and settled, 5 of the second company, 6 without a slaughter schedule,
-- 7 closed and not settled (it can be reopened).
INSERT INTO VELKO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA, NUMERO_LOTE, SEQUENCIA, PESAGENS_IMPORTADAS,
                                   DATA_INICIO, DATA_FIM) VALUES
    (1, 1, '{{DIA}} 00:00:00', 1, 1, 0, NULL, NULL),
    (2, 2, '{{DIA}} 00:00:00', 2, 2, 0, '{{DIA}} 07:00:00', '{{DIA}} 07:40:00'),
    (3, 3, '{{DIA}} 00:00:00', 3, 3, 1, NULL, NULL),
    (4, 4, '{{DIA}} 00:00:00', 4, 4, 0, '{{DIA}} 06:00:00', '{{DIA}} 06:30:00'),
    (5, 5, '{{DIA}} 00:00:00', 1, 1, 0, NULL, NULL),
    (6, 1, '{{DIA}} 00:00:00', 5, 5, 0, NULL, NULL),
    (7, 6, '{{DIA}} 00:00:00', 6, 6, 0, '{{DIA}} 05:00:00', '{{DIA}} 05:20:00');

INSERT INTO VELKO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, CURRAL,
                                          QUANTIDADE, QUANTIDADE_MORTO) VALUES
    (1, 1, 1, 'CURRAL 01', 6, 0),
    (2, 1, 2, 'CURRAL 02', 4, 0),
    (3, 2, 3, 'CURRAL 03', 25, 1),
    (4, 2, 4, 'CURRAL 04', 15, 0),
    (5, 3, 5, 'CURRAL 05', 6, 0),
    (6, 4, 6, 'CURRAL 06', 8, 0),
    (7, 5, 7, 'CURRAL 01', 20, 0),
    (8, 7, 8, 'CURRAL 07', 4, 0);

-- ------------------------------------------------------------------ carcasses
-- Lot 2: generated on the weighing screen, weights corrected; one dead in transit (destination 3,
-- matching the pen's dead animal), one in sequestration, two with a band B destination.
INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1,
        PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_GADO_B,
        ID_TIPIFICACAO_CARCACA, ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM, MODIFICADO, TARA,
        NOME_TERMINAL, PERCENTUAL_DESCONTO_PESO, LIBERADO_ENTRADA) VALUES
    (1, 2, 1, 1, 2, 131.2, 129.8, 112, 1, 1, NULL, 1, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (2, 2, 1, 3, 4, 145.6, 144.1, 113, 1, 2, 5, 1, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (3, 2, 2, 5, 6, 98.4, 97.9, 121, 2, 1, NULL, 2, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (4, 2, 2, 7, 8, 110.3, 108.7, 122, 1, 1, NULL, 2, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (5, 2, 1, 9, 10, 138.0, 137.5, 112, 2, 1, 5, 1, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (6, 2, 1, 11, 12, 150.2, 149.6, 113, 1, 2, NULL, 1, 1, 1, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (7, 2, 2, 13, 14, 101.1, 99.9, 122, 1, 1, NULL, 2, 5, 5, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (8, 2, 1, 15, 16, 127.4, 126.0, 112, 1, 1, NULL, 1, 5, 5, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (9, 2, 2, 17, 18, 92.5, 91.0, 121, 3, 3, NULL, 3, 5, 5, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (10, 2, 1, 19, 20, 133.3, 131.9, 112, 2, 4, NULL, 1, 8, 8, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (11, 2, 1, 21, 22, 141.0, 140.2, 113, 1, 1, NULL, 1, 5, 5, 'M', 0, 1.5, 'BALANCA01', 2.5, 0),
    (12, 2, 2, 23, 24, 104.6, 103.2, 122, 2, 6, NULL, 2, 5, 5, 'M', 0, 1.5, 'BALANCA01', 2.5, 0);

-- Lot 3: imported from a scale file (band B repeats band A's values, as the import writes them).
INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1,
        PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_QUALIDADE_CARCACA_B, ID_TIPIFICACAO_GADO,
        ID_TIPIFICACAO_GADO_B, ID_TIPIFICACAO_CARCACA, ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ID_IDADE,
        ORIGEM, MODIFICADO, TARA, NOME_TERMINAL, LIBERADO_ENTRADA) VALUES
    (13, 3, 1, 1, 2, 125.5, 124.0, 112, 1, 1, 1, 1, 1, 1, 1, 2, 'M', 0, 1.5, 'BALANCA01', 0),
    (14, 3, 1, 3, 4, 140.0, 139.2, 112, 1, 1, 1, 1, 1, 1, 1, 2, 'M', 0, 1.5, 'BALANCA01', 0),
    (15, 3, 1, 5, 6, 152.3, 150.8, 113, 1, 1, 1, 1, 1, 1, 1, 3, 'M', 0, 1.5, 'BALANCA01', 0),
    (16, 3, 1, 7, 8, 98.0, 97.5, 111, 2, 2, 1, 1, 2, 1, 1, 2, 'M', 0, 1.5, 'BALANCA01', 0),
    (17, 3, 1, 9, 10, 130.1, 129.9, 112, 1, 1, 1, 1, 1, 1, 1, 2, 'M', 0, 1.5, 'BALANCA01', 0),
    (18, 3, 1, 11, 12, 144.4, 143.3, 113, 1, 1, 1, 1, 1, 1, 1, 4, 'M', 0, 1.5, 'BALANCA01', 0);
INSERT INTO VELKO_PEC.CARCACA_PESAGEM_IMPORTACAO (ID_CARCACA_PESAGEM_IMPORTACAO, ID_CARCACA_PESAGEM, DATA_ABATE,
                                                   SEQUENCIA_ABATE, ID_ESPECIE, ID_IDADE, SELECIONADO) VALUES
    (1, 13, '{{DIA}} 00:00:00', 1, 1, 2, NULL),
    (2, 14, '{{DIA}} 00:00:00', 2, 1, 2, NULL),
    (3, 15, '{{DIA}} 00:00:00', 3, 1, 3, NULL),
    (4, 16, '{{DIA}} 00:00:00', 4, 1, 2, NULL),
    (5, 17, '{{DIA}} 00:00:00', 5, 1, 2, NULL),
    (6, 18, '{{DIA}} 00:00:00', 6, 1, 4, NULL);
INSERT INTO VELKO_PEC.LOTE_ABATE_ARQUIVO (ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO) VALUES
    (1, 3, '1;3;B;N;1;A;2;125,5;{{CRLF}}' || '1;3;B;N;1;A;2;124,0;{{CRLF}}' ||
           '2;3;B;N;1;A;2;140,0;{{CRLF}}' || '2;3;B;N;1;A;2;139,2;{{CRLF}}' ||
           '3;3;B;N;1;A;4;152,3;{{CRLF}}' || '3;3;B;N;1;A;4;150,8;{{CRLF}}' ||
           '4;3;B;N;2;B;2;98,0;{{CRLF}}' || '4;3;B;N;2;B;2;97,5;{{CRLF}}' ||
           '5;3;B;N;1;A;2;130,1;{{CRLF}}' || '5;3;B;N;1;A;2;129,9;{{CRLF}}' ||
           '6;3;B;N;1;A;6;144,4;{{CRLF}}' || '6;3;B;N;1;A;6;143,3;{{CRLF}}');

-- Lot 4: weighed, closed and settled; released for stock entry and quartered below.
INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1,
        PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_CARCACA,
        ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM, MODIFICADO, TARA, NOME_TERMINAL,
        PERCENTUAL_DESCONTO_PESO, LIBERADO_ENTRADA) VALUES
    (19, 4, 2, 1, 2, 105.2, 104.8, 122, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (20, 4, 2, 3, 4, 98.7, 97.6, 121, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (21, 4, 2, 5, 6, 120.4, 119.8, 122, 2, 1, 2, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (22, 4, 2, 7, 8, 131.5, 130.2, 122, 1, 2, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (23, 4, 2, 9, 10, 142.6, 141.0, 123, 1, 2, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (24, 4, 2, 11, 12, 99.9, 99.1, 121, 2, 1, 2, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (25, 4, 2, 13, 14, 110.0, 109.5, 122, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (26, 4, 2, 15, 16, 125.3, 124.1, 122, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1);

INSERT INTO VELKO_PEC.ACERTO (ID_ACERTO, DATA, ENCERRADO, CANCELADO) VALUES (1, '{{DIA}} 00:00:00', 1, 0);
INSERT INTO VELKO_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 4);
SELECT VELKO_PEC.PKG_LOTE_ABATE__ENCERRAR_PESAGEM(4, 1);
INSERT INTO VELKO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE, ID_ESPECIE_GADO, PRECO_KG) VALUES (4, 2, 21.5);
SELECT VELKO_PCP.PKG_QUARTEIO__GERA_QUARTEIO_PESAGEM_CARCACA(ID_CARCACA_PESAGEM, 0)
  FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 4;

-- Lot 7: weighed and closed, no settlement yet: it can be reopened.
INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1,
        PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_CARCACA,
        ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM, MODIFICADO, TARA, NOME_TERMINAL,
        PERCENTUAL_DESCONTO_PESO, LIBERADO_ENTRADA) VALUES
    (27, 7, 1, 1, 2, 128.4, 127.9, 112, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (28, 7, 1, 3, 4, 142.2, 141.5, 113, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (29, 7, 1, 5, 6, 97.6, 96.8, 111, 2, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1),
    (30, 7, 1, 7, 8, 118.3, 117.7, 112, 1, 1, 1, 2, 2, 'M', 0, 1.5, 'BALANCA01', 2.5, 1);
SELECT VELKO_PEC.PKG_LOTE_ABATE__ENCERRAR_PESAGEM(7, 1);
SELECT VELKO_PCP.PKG_QUARTEIO__GERA_QUARTEIO_PESAGEM_CARCACA(ID_CARCACA_PESAGEM, 0)
  FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 7;

{{SEQUENCE VELKO_PEC.SQ_CARCACA_PESAGEM 30}};
{{SEQUENCE VELKO_PEC.SQ_CARCACA_PESAGEM_IMPORTACAO 6}};
{{SEQUENCE VELKO_PEC.SQ_LOTE_ABATE_ARQUIVO 1}};

-- ------------------------------------------------------------------ accounting
INSERT INTO VELKO_FIS.ERRO_CONTABILIZACAO (ID_ERRO_CONTABILIZACAO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO,
                                            DESCRICAO_ERRO, RESOLVIDO) VALUES
    (1, 1, '{{DIA-1}} 00:00:00', 'NF 1021', 'NFE', '1021',
     'Conta contábil não parametrizada para o produto CB-F na operação 5101.', 0),
    (2, 1, '{{DIA}} 00:00:00', 'ACERTO 1', 'ACG', '1',
     'Centro de custo inativo para a linha de produção 1.', 0),
    (3, 2, '{{DIA-5}} 00:00:00', 'NF 88', 'NFE', '88',
     'Histórico padrão não cadastrado.', 1);
