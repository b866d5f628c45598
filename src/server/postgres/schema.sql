-- Tables, sequences, triggers and reference rows of the weighing module and of the routines it
-- calls, on PostgreSQL: the same objects as on embedded SQLite, each in its Oracle schema (lower
-- case, the form unquoted names take). Types carry the field type (NUMERIC, VARCHAR/TEXT,
-- TIMESTAMP(0), BYTEA). Every statement is idempotent: running the script on an initialised
-- database changes nothing.

CREATE SCHEMA IF NOT EXISTS velko;
CREATE SCHEMA IF NOT EXISTS velko_pec;
CREATE SCHEMA IF NOT EXISTS velko_pcp;
CREATE SCHEMA IF NOT EXISTS velko_mat;
CREATE SCHEMA IF NOT EXISTS velko_ven;
CREATE SCHEMA IF NOT EXISTS velko_fis;

-- ---------------------------------------------------------------- sequences
CREATE SEQUENCE IF NOT EXISTS velko_pec.sq_carcaca_pesagem;
CREATE SEQUENCE IF NOT EXISTS velko_pec.sq_carcaca_pesagem_importacao;
CREATE SEQUENCE IF NOT EXISTS velko_pec.sq_lote_abate_arquivo;
CREATE SEQUENCE IF NOT EXISTS velko_pec.sq_registro_abate;

-- ---------------------------------------------------------------- VELKO: suite
CREATE TABLE IF NOT EXISTS velko.config_velko (
    ID_CONFIG_VELKO NUMERIC NOT NULL PRIMARY KEY CHECK (ID_CONFIG_VELKO = 1), -- one row only
    VERSAO_CONTROLE_ESTOQUE NUMERIC,
    GERAR_ESTOQUE_ABATE VARCHAR(1),
    ATIVA_LOG_AUDITORIA NUMERIC
);

CREATE TABLE IF NOT EXISTS velko.log_velko (
    USUARIO VARCHAR(30),
    DATA TIMESTAMP(0),
    FORM VARCHAR(100),
    ACTION VARCHAR(30),
    OBSERVACAO VARCHAR(4000)
);
CREATE INDEX IF NOT EXISTS log_velko_data ON velko.log_velko (DATA);

-- Parameters the host hands over to the library before it synchronises.
CREATE TABLE IF NOT EXISTS velko.velko_session (
    NAME VARCHAR(100),
    C_VALUE VARCHAR(4000),
    N_VALUE NUMERIC
);

-- Texts shown to operators for engine failures: the first pattern (a regular expression, case
-- insensitive, tried in ORDEM) that matches the cleaned error text gives MENSAGEM; "%1" in it
-- takes the first captured group.
CREATE TABLE IF NOT EXISTS velko.mensagem_erro (
    ID_MENSAGEM_ERRO NUMERIC NOT NULL PRIMARY KEY,
    ORDEM NUMERIC NOT NULL,
    PADRAO VARCHAR(400) NOT NULL,
    MENSAGEM VARCHAR(1000) NOT NULL
);
INSERT INTO velko.mensagem_erro (ID_MENSAGEM_ERRO, ORDEM, PADRAO, MENSAGEM) VALUES
    (1, 10, '^UNIQUE constraint failed: (.*)$', 'Registro já cadastrado: já existe outro registro com o mesmo valor em %1.'),
    (2, 11, '^unique constraint \((.*)\) violated', 'Registro já cadastrado: já existe outro registro com o mesmo valor em %1.'),
    (3, 12, '^duplicate key value violates unique constraint "(.*)"', 'Registro já cadastrado: já existe outro registro com o mesmo valor em %1.'),
    (4, 20, '^NOT NULL constraint failed: (.*)$', 'Campo obrigatório não informado: %1.'),
    (5, 21, '^cannot insert NULL into \((.*)\)', 'Campo obrigatório não informado: %1.'),
    (6, 22, '^null value in column "([^"]*)"', 'Campo obrigatório não informado: %1.'),
    (7, 30, '^FOREIGN KEY constraint failed', 'Operação não permitida: o registro está relacionado a outros registros.'),
    (8, 31, '^integrity constraint \((.*)\) violated - child record found', 'Operação não permitida: existem registros que dependem deste (%1).'),
    (9, 32, '^integrity constraint \((.*)\) violated - parent key not found', 'Operação não permitida: o registro relacionado não existe (%1).'),
    (10, 33, 'violates foreign key constraint "(.*)"', 'Operação não permitida: o registro está relacionado a outros registros (%1).'),
    (11, 40, '^CHECK constraint failed: (.*)$', 'Valor inválido: a regra %1 não foi atendida.'),
    (12, 41, '^check constraint \((.*)\) violated', 'Valor inválido: a regra %1 não foi atendida.'),
    (13, 50, '^database is locked', 'O banco de dados está ocupado por outra operação. Tente novamente em instantes.'),
    (14, 51, '^database table is locked', 'O banco de dados está ocupado por outra operação. Tente novamente em instantes.'),
    (15, 52, '^resource busy and acquire with NOWAIT', 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.'),
    (16, 60, '^attempt to write a readonly database', 'O banco de dados está aberto somente para leitura.'),
    (17, 61, '^(unable to open database file|disk I/O error|database disk image is malformed)', 'Falha de acesso ao banco de dados: %1.'),
    (18, 62, '^(TNS:.*|end-of-file on communication channel|not connected to ORACLE|server closed the connection unexpectedly.*)$', 'A conexão com o servidor de banco de dados foi perdida: %1.'),
    (19, 70, '^no such table: (.*)$', 'Tabela não encontrada no banco de dados: %1.'),
    (20, 71, '^table or view does not exist', 'Tabela não encontrada no banco de dados.'),
    (21, 72, '^no such column: (.*)$', 'Coluna não encontrada no banco de dados: %1.'),
    (22, 73, '^"?([^"]*)"?: invalid identifier', 'Coluna não encontrada no banco de dados: %1.'),
    (23, 80, '^no data found', 'Registro não encontrado.'),
    (24, 81, '^insufficient privileges', 'Usuário sem permissão para esta operação.'),
    (25, 82, '^value too large for column (.*)$', 'Valor maior que o permitido para o campo %1.'),
    (26, 83, '^(invalid number|numeric or value error.*)$', 'Valor numérico inválido.')
ON CONFLICT DO NOTHING;

-- Rights. GRANTEE is a database user, an enabled role or PUBLIC. A user may work with a company
-- when a row grants it; TELA '*' restricts every screen, a named screen only that one (the screen
-- row wins over the '*' row).
CREATE TABLE IF NOT EXISTS velko.usuario_empresa (
    GRANTEE VARCHAR(30) NOT NULL,
    CODIGO_EMPRESA NUMERIC NOT NULL,
    PRIMARY KEY (GRANTEE, CODIGO_EMPRESA)
);
CREATE TABLE IF NOT EXISTS velko.usuario_tela (
    GRANTEE VARCHAR(30) NOT NULL,
    TELA VARCHAR(100) NOT NULL,
    NO_INSERT NUMERIC,
    NO_UPDATE NUMERIC,
    NO_DELETE NUMERIC,
    PRIMARY KEY (GRANTEE, TELA)
);
-- Password-protected roles: a salted PBKDF2-HMAC-SHA256 digest, never the password.
CREATE TABLE IF NOT EXISTS velko.role_senha (
    ROLE VARCHAR(30) NOT NULL PRIMARY KEY,
    SAL VARCHAR(64) NOT NULL,
    ITERACOES NUMERIC NOT NULL,
    HASH_SENHA VARCHAR(128) NOT NULL
);

-- ---------------------------------------------------------------- VELKO_FIS: companies, accounting
CREATE TABLE IF NOT EXISTS velko_fis.empresa (
    CODIGO_EMPRESA NUMERIC NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL VARCHAR(100),
    LOGOTIPO BYTEA
);

-- Postings the online accounting could not make; RESOLVIDO 1 once dealt with.
CREATE TABLE IF NOT EXISTS velko_fis.erro_contabilizacao (
    ID_ERRO_CONTABILIZACAO NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC,
    DATA TIMESTAMP(0),
    CHAVE VARCHAR(100),
    ESPECIE VARCHAR(30),
    DOCUMENTO VARCHAR(60),
    DESCRICAO_ERRO TEXT,
    RESOLVIDO NUMERIC DEFAULT 0
);
-- Working list that grava_inconsistencia fills for the error form.
CREATE TABLE IF NOT EXISTS velko_fis.inconsistencia_contabilizacao (
    CODIGO_EMPRESA NUMERIC,
    DATA TIMESTAMP(0),
    CHAVE VARCHAR(100),
    ESPECIE VARCHAR(30),
    DOCUMENTO VARCHAR(60),
    DESCRICAO_ERRO TEXT
);

-- ---------------------------------------------------------------- VELKO_VEN: entities, products
CREATE TABLE IF NOT EXISTS velko_ven.entidade (
    ID_ENTIDADE NUMERIC NOT NULL PRIMARY KEY,
    NOME VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS velko_ven.produto (
    SEQUENCIAL_PRODUTO NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_PRODUTO VARCHAR(30),
    DESCRICAO VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS velko_ven.fornecedor_integracao (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL PRIMARY KEY,
    CNPJ VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS fornecedor_integracao_cnpj ON velko_ven.fornecedor_integracao (CNPJ);

-- ---------------------------------------------------------------- VELKO_MAT: storage, suppliers
CREATE TABLE IF NOT EXISTS velko_mat.fornecedor (
    CODIGO_FORNECEDOR NUMERIC NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL VARCHAR(100),
    CGC VARCHAR(20)
);
CREATE TABLE IF NOT EXISTS velko_mat.almoxarifado (
    CODIGO_ALMOXARIFADO NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC NOT NULL,
    DESCRICAO VARCHAR(100)
);
CREATE OR REPLACE VIEW velko_mat.v_almoxarifado AS
    SELECT CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO FROM velko_mat.almoxarifado;
CREATE TABLE IF NOT EXISTS velko_mat.camara (
    ID_CAMARA NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(100),
    TIPO_CAMARA VARCHAR(1),
    ATIVO NUMERIC,
    CAPACIDADE NUMERIC,
    SEQUENCIA_ARMAZENAGEM NUMERIC
);
CREATE TABLE IF NOT EXISTS velko_mat.endereco_almoxarifado (
    ID_ENDERECO_ALMOXARIFADO NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(100),
    BUSCA VARCHAR(30),
    ID_CAMARA NUMERIC,
    CODIGO_ALMOXARIFADO NUMERIC,
    ATIVO NUMERIC,
    ALOCADO NUMERIC,
    TIPO_ENDERECO VARCHAR(1),
    NUMERO_POSICOES NUMERIC,
    MODO_ARMAZENAGEM VARCHAR(1),
    PERMITE_MISTURAR_PRODUTOS NUMERIC,
    SITUACAO VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS endereco_almoxarifado_camara ON velko_mat.endereco_almoxarifado (ID_CAMARA);
CREATE INDEX IF NOT EXISTS endereco_almoxarifado_almox ON velko_mat.endereco_almoxarifado (CODIGO_ALMOXARIFADO);
CREATE TABLE IF NOT EXISTS velko_mat.motivo_bloqueio_endereco (
    ID_MOTIVO_BLOQUEIO_ENDERECO NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS velko_mat.historico_bloqueio_endereco (
    ID_HISTORICO_BLOQUEIO_ENDERECO NUMERIC NOT NULL PRIMARY KEY,
    ID_ENDERECO_ALMOXARIFADO NUMERIC NOT NULL,
    ID_MOTIVO_BLOQUEIO_ENDERECO NUMERIC,
    TIPO VARCHAR(1),
    DATA TIMESTAMP(0),
    USUARIO VARCHAR(30),
    OBSERVACAO VARCHAR(400)
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_endereco_end
    ON velko_mat.historico_bloqueio_endereco (ID_ENDERECO_ALMOXARIFADO, DATA);

-- ---------------------------------------------------------------- VELKO_PCP: production
CREATE TABLE IF NOT EXISTS velko_pcp.linha_producao (
    ID_LINHA_PRODUCAO NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC NOT NULL,
    DESCRICAO VARCHAR(100),
    CODIGO_ALMOXARIFADO_PRODUCAO NUMERIC,
    ID_ENDERECO_ALMOXARIFADO NUMERIC,
    UTILIZA_PLANO_ARMAZENAGEM NUMERIC,
    ATIVA NUMERIC,
    TIPO_PROCESSO VARCHAR(1)
);
CREATE TABLE IF NOT EXISTS velko_pcp.parametro_balanca (
    CODIGO_EMPRESA NUMERIC NOT NULL,
    ESTACAO VARCHAR(60) NOT NULL,
    PORTA VARCHAR(30),
    PRIMARY KEY (CODIGO_EMPRESA, ESTACAO)
);
-- Share of each quarter in the weight of its half carcass (forequarter and hindquarter).
CREATE TABLE IF NOT EXISTS velko_pcp.parte_quarteio (
    PARTE VARCHAR(1) NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60),
    PERCENTUAL NUMERIC NOT NULL
);
INSERT INTO velko_pcp.parte_quarteio (PARTE, DESCRICAO, PERCENTUAL) VALUES
    ('D', 'DIANTEIRO', 48),
    ('T', 'TRASEIRO', 52)
ON CONFLICT DO NOTHING;
-- Quarters of the carcasses in stock: one row per half (BANDA A or B) and part.
CREATE TABLE IF NOT EXISTS velko_pcp.quarteio_carcaca (
    ID_CARCACA_PESAGEM NUMERIC NOT NULL,
    BANDA VARCHAR(1) NOT NULL,
    PARTE VARCHAR(1) NOT NULL,
    ID_LOTE_ABATE NUMERIC,
    PESO NUMERIC,
    ID_ENDERECO_ALMOXARIFADO NUMERIC,
    DATA_ENTRADA TIMESTAMP(0),
    USUARIO VARCHAR(30),
    PRIMARY KEY (ID_CARCACA_PESAGEM, BANDA, PARTE)
);
CREATE INDEX IF NOT EXISTS quarteio_carcaca_lote ON velko_pcp.quarteio_carcaca (ID_LOTE_ABATE);

-- ---------------------------------------------------------------- VELKO_PEC: catalogues
CREATE TABLE IF NOT EXISTS velko_pec.especie_gado (
    ID_ESPECIE_GADO NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60),
    ATIVO NUMERIC,
    SEXO VARCHAR(1),
    SEQUENCIAL_PRODUTO NUMERIC
);
CREATE TABLE IF NOT EXISTS velko_pec.classificacao_pesagem (
    ID_CLASSIFICACAO_PESAGEM NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60),
    ID_ESPECIE_GADO NUMERIC,
    PESO_INICIAL NUMERIC,
    PESO_FINAL NUMERIC,
    ATIVO NUMERIC,
    CODIGO_EMPRESA NUMERIC
);
CREATE INDEX IF NOT EXISTS classificacao_pesagem_especie
    ON velko_pec.classificacao_pesagem (ID_ESPECIE_GADO, CODIGO_EMPRESA);
CREATE TABLE IF NOT EXISTS velko_pec.tipificacao_gado (
    ID_TIPIFICACAO_GADO NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60),
    SIGLA VARCHAR(10),
    GERA_QUARTEIO_VIRTUAL NUMERIC
);
CREATE TABLE IF NOT EXISTS velko_pec.tipificacao_carcaca (
    ID_TIPIFICACAO_CARCACA NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS velko_pec.qualidade_carcaca (
    ID_QUALIDADE_CARCACA NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS velko_pec.ocorrencia_abate (
    ID_OCORRENCIA_ABATE NUMERIC NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS velko_pec.idade (
    ID_IDADE NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_IDADE VARCHAR(10),
    DESCRICAO VARCHAR(60),
    MESES_FIM NUMERIC
);
CREATE UNIQUE INDEX IF NOT EXISTS idade_codigo ON velko_pec.idade (CODIGO_IDADE);

-- ---------------------------------------------------------------- VELKO_PEC: purchase, lots, weighing
CREATE TABLE IF NOT EXISTS velko_pec.parametros (
    CODIGO_EMPRESA NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_ALMOXARIFADO_PADRAO NUMERIC,
    CODIGO_TIPO_MOVIMENTACAO NUMERIC,
    UTILIZA_END_CLASS_FINAL NUMERIC,
    PERC_DESCONTO_ACERTO_PRECO NUMERIC,
    UTILIZA_DESCONTO_DEFAULT_PRECO NUMERIC,
    INFORMAR_ANIMAIS_MORTOS NUMERIC,
    UTILIZA_DESCLASSIFICACAO_BANDA NUMERIC,
    TARA_PESAGEM_CARCACA NUMERIC,
    TIPIFICACAO_MORTOS NUMERIC,
    TIPIFICACAO_SEQUESTRO NUMERIC
);
CREATE TABLE IF NOT EXISTS velko_pec.ordem_compra_gado (
    ID_ORDEM_COMPRA_GADO NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC NOT NULL,
    ID_ENTIDADE_PROPRIETARIO NUMERIC,
    ID_LINHA_PRODUCAO NUMERIC,
    DATA TIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_linha ON velko_pec.ordem_compra_gado (ID_LINHA_PRODUCAO);
CREATE TABLE IF NOT EXISTS velko_pec.recebimento_gado (
    ID_RECEBIMENTO_GADO NUMERIC NOT NULL PRIMARY KEY,
    ID_ORDEM_COMPRA_GADO NUMERIC NOT NULL,
    ID_ENTIDADE_PROPRIETARIO NUMERIC,
    DATA TIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS recebimento_gado_ordem ON velko_pec.recebimento_gado (ID_ORDEM_COMPRA_GADO);
CREATE TABLE IF NOT EXISTS velko_pec.item_recebimento_gado (
    ID_ITEM_RECEBIMENTO_GADO NUMERIC NOT NULL PRIMARY KEY,
    ID_RECEBIMENTO_GADO NUMERIC NOT NULL,
    ID_ESPECIE_GADO NUMERIC,
    QUANTIDADE NUMERIC
);
CREATE INDEX IF NOT EXISTS item_recebimento_gado_rec ON velko_pec.item_recebimento_gado (ID_RECEBIMENTO_GADO);
CREATE TABLE IF NOT EXISTS velko_pec.lote_abate (
    ID_LOTE_ABATE NUMERIC NOT NULL PRIMARY KEY,
    ID_ORDEM_COMPRA_GADO NUMERIC NOT NULL,
    DATA TIMESTAMP(0),
    NUMERO_LOTE NUMERIC,
    SEQUENCIA NUMERIC,
    DATA_ENCERRAMENTO TIMESTAMP(0),
    USUARIO_ENCERRAMENTO VARCHAR(30),
    DATA_LIBERACAO_FAT TIMESTAMP(0),
    PESAGENS_IMPORTADAS NUMERIC DEFAULT 0,
    DATA_INICIO TIMESTAMP(0),
    DATA_FIM TIMESTAMP(0),
    QTDE_MORTOS_VIAGEM NUMERIC,
    QTDE_MORTOS_SEQUESTRO NUMERIC
);
CREATE INDEX IF NOT EXISTS lote_abate_data ON velko_pec.lote_abate (DATA);
CREATE INDEX IF NOT EXISTS lote_abate_ordem ON velko_pec.lote_abate (ID_ORDEM_COMPRA_GADO);
-- Pen allocation of a lot: the slaughter schedule.
CREATE TABLE IF NOT EXISTS velko_pec.lote_abate_curral (
    ID_LOTE_ABATE_CURRAL NUMERIC NOT NULL PRIMARY KEY,
    ID_LOTE_ABATE NUMERIC NOT NULL,
    ID_ITEM_RECEBIMENTO_GADO NUMERIC NOT NULL,
    CURRAL VARCHAR(20),
    QUANTIDADE NUMERIC,
    QUANTIDADE_MORTO NUMERIC
);
CREATE INDEX IF NOT EXISTS lote_abate_curral_lote ON velko_pec.lote_abate_curral (ID_LOTE_ABATE);
CREATE INDEX IF NOT EXISTS lote_abate_curral_item ON velko_pec.lote_abate_curral (ID_ITEM_RECEBIMENTO_GADO);
-- Prices agreed for a lot; reopening the lot's weighing removes them.
CREATE TABLE IF NOT EXISTS velko_pec.lote_abate_preco (
    ID_LOTE_ABATE NUMERIC NOT NULL,
    ID_ESPECIE_GADO NUMERIC NOT NULL,
    PRECO_KG NUMERIC,
    PRIMARY KEY (ID_LOTE_ABATE, ID_ESPECIE_GADO)
);
CREATE TABLE IF NOT EXISTS velko_pec.acerto (
    ID_ACERTO NUMERIC NOT NULL PRIMARY KEY,
    DATA TIMESTAMP(0),
    ENCERRADO NUMERIC,
    CANCELADO NUMERIC
);
CREATE TABLE IF NOT EXISTS velko_pec.acerto_lote (
    ID_ACERTO NUMERIC NOT NULL,
    ID_LOTE_ABATE NUMERIC NOT NULL,
    PRIMARY KEY (ID_ACERTO, ID_LOTE_ABATE)
);
CREATE INDEX IF NOT EXISTS acerto_lote_lote ON velko_pec.acerto_lote (ID_LOTE_ABATE);

CREATE TABLE IF NOT EXISTS velko_pec.carcaca_pesagem (
    ID_CARCACA_PESAGEM NUMERIC NOT NULL PRIMARY KEY,
    ID_LOTE_ABATE NUMERIC NOT NULL,
    ID_ESPECIE_GADO NUMERIC,
    CARCACA1 NUMERIC,
    CARCACA2 NUMERIC,
    PESO1 NUMERIC,
    PESO2 NUMERIC,
    ID_CLASSIFICACAO_PESAGEM NUMERIC,
    ID_QUALIDADE_CARCACA NUMERIC,
    ID_QUALIDADE_CARCACA_B NUMERIC,
    ID_TIPIFICACAO_GADO NUMERIC,
    ID_TIPIFICACAO_GADO_B NUMERIC,
    ID_TIPIFICACAO_CARCACA NUMERIC,
    ID_ENDERECO_ALMOXARIFADO NUMERIC,
    ID_ENDERECO_ALMOXARIFADO_B NUMERIC,
    ID_OCORRENCIA_ABATE NUMERIC,
    ID_IDADE NUMERIC,
    ORIGEM VARCHAR(1),
    MODIFICADO NUMERIC,
    TARA NUMERIC,
    NOME_TERMINAL VARCHAR(60),
    PERCENTUAL_DESCONTO_PESO NUMERIC,
    LIBERADO_ENTRADA NUMERIC,
    DATA_BAIXA TIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_lote ON velko_pec.carcaca_pesagem (ID_LOTE_ABATE);
-- The list counts and weighs the lot's dead carcasses by destination on every row.
CREATE INDEX IF NOT EXISTS carcaca_pesagem_lote_destino ON velko_pec.carcaca_pesagem (ID_LOTE_ABATE, ID_TIPIFICACAO_GADO);
-- Most carcasses of a lot share one destination, so the sampled statistics see one or two values
-- and the planner expects every carcass of the lot to match a destination looked up per row; the
-- list would then read the whole lot again for each of its rows. The destinations in use number a
-- few dozen.
ALTER TABLE velko_pec.carcaca_pesagem ALTER COLUMN ID_TIPIFICACAO_GADO SET (n_distinct = 30);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_end_a ON velko_pec.carcaca_pesagem (ID_ENDERECO_ALMOXARIFADO);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_end_b ON velko_pec.carcaca_pesagem (ID_ENDERECO_ALMOXARIFADO_B);

-- Slaughter record: one per carcass, made by the server when the carcass is inserted.
CREATE TABLE IF NOT EXISTS velko_pec.registro_abate (
    ID_REGISTRO_ABATE NUMERIC NOT NULL PRIMARY KEY,
    ID_LOTE_ABATE NUMERIC,
    ID_CARCACA_PESAGEM NUMERIC,
    SEQUENCIA_ABATE NUMERIC,
    DATA_ABATE TIMESTAMP(0),
    ID_ENDERECO_ALMOXARIFADO NUMERIC,
    ID_ENDERECO_ALMOXARIFADO_B NUMERIC,
    ID_QUALIDADE NUMERIC,
    ID_TIPIFICACAO NUMERIC,
    ID_TIPIFICACAO_B NUMERIC,
    ID_ESPECIE NUMERIC,
    DATA_PESAGEM_BANDA_A TIMESTAMP(0),
    DATA_PESAGEM_BANDA_B TIMESTAMP(0)
);
CREATE UNIQUE INDEX IF NOT EXISTS registro_abate_carcaca ON velko_pec.registro_abate (ID_CARCACA_PESAGEM);
CREATE INDEX IF NOT EXISTS registro_abate_lote ON velko_pec.registro_abate (ID_LOTE_ABATE);
CREATE INDEX IF NOT EXISTS registro_abate_end_data
    ON velko_pec.registro_abate (ID_ENDERECO_ALMOXARIFADO, DATA_ABATE);

CREATE TABLE IF NOT EXISTS velko_pec.historico_abertura_camara (
    ID_HISTORICO_ABERTURA_CAMARA NUMERIC NOT NULL PRIMARY KEY,
    ID_CAMARA NUMERIC NOT NULL,
    LIBERADA NUMERIC,
    DATA_ABATE TIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS historico_abertura_camara_camara
    ON velko_pec.historico_abertura_camara (ID_CAMARA, DATA_ABATE);
CREATE TABLE IF NOT EXISTS velko_pec.historico_abertura_camara_item (
    ID_HISTORICO_ABERTURA_CAMARA NUMERIC,
    ID_REGISTRO_ABATE NUMERIC NOT NULL
);
CREATE INDEX IF NOT EXISTS historico_abertura_camara_item_reg
    ON velko_pec.historico_abertura_camara_item (ID_REGISTRO_ABATE);

CREATE TABLE IF NOT EXISTS velko_pec.lote_abate_arquivo (
    ID_LOTE_ABATE_ARQUIVO NUMERIC NOT NULL PRIMARY KEY,
    ID_LOTE_ABATE NUMERIC NOT NULL,
    ARQUIVO TEXT
);
CREATE INDEX IF NOT EXISTS lote_abate_arquivo_lote ON velko_pec.lote_abate_arquivo (ID_LOTE_ABATE);
CREATE TABLE IF NOT EXISTS velko_pec.carcaca_pesagem_importacao (
    ID_CARCACA_PESAGEM_IMPORTACAO NUMERIC NOT NULL PRIMARY KEY,
    ID_CARCACA_PESAGEM NUMERIC,
    DATA_ABATE TIMESTAMP(0),
    SEQUENCIA_ABATE NUMERIC,
    ID_ESPECIE NUMERIC,
    ID_IDADE NUMERIC,
    SELECIONADO VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_importacao_carc
    ON velko_pec.carcaca_pesagem_importacao (ID_CARCACA_PESAGEM);

CREATE TABLE IF NOT EXISTS velko_pec.carcaca_pesagem_captura (
    -- A half weight captured from the rail scale, kept beside the carcass as the scale read it.
    ID_CARCACA_PESAGEM NUMERIC NOT NULL,
    BANDA VARCHAR(1) NOT NULL, -- 'A' or 'B'
    PESO NUMERIC NOT NULL,
    LEITURA VARCHAR(200),      -- the indicator's reading as it sent it
    DATA_CAPTURA TIMESTAMP(0) NOT NULL,
    NOME_TERMINAL VARCHAR(100),
    PRIMARY KEY (ID_CARCACA_PESAGEM, BANDA)
);

-- ---------------------------------------------------------------- VELKO_PEC: import layouts
CREATE TABLE IF NOT EXISTS velko_pec.importacao_carcaca (
    ID_IMPORTACAO_CARCACA NUMERIC NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMERIC NOT NULL,
    FORMATO_ARQUIVO VARCHAR(1),
    CODIGO_FORNECEDOR NUMERIC,
    ID_ESPECIE_PADRAO NUMERIC,
    ID_TIPIFICACAO_GADO_PADRAO NUMERIC,
    ID_TIPIFICACAO_CARCACA_PADRAO NUMERIC,
    ID_QUALIDADE_PADRAO NUMERIC,
    ID_IDADE_PADRAO NUMERIC,
    ID_ENDERECO_PADRAO NUMERIC,
    VALIDAR_QUANTIDADE_CABECAS NUMERIC,
    IDADE_MESES_ABAIXO NUMERIC,
    ID_IDADE NUMERIC,
    FEMEA_MESES_ACIMA NUMERIC,
    MACHO_MESES_ACIMA NUMERIC,
    ID_ESPECIE_FEMEA NUMERIC,
    ID_ESPECIE_MACHO NUMERIC,
    ID_ESPECIE_FEMEA_REC_IDADE NUMERIC,
    ID_ESPECIE_MACHO_REC_IDADE NUMERIC,
    -- The heaviest half-carcass a weighing file may carry (kg); empty takes the module's default.
    PESO_MAXIMO_BANDA NUMERIC
);
CREATE INDEX IF NOT EXISTS importacao_carcaca_empresa ON velko_pec.importacao_carcaca (CODIGO_EMPRESA);
CREATE TABLE IF NOT EXISTS velko_pec.importacao_carcaca_campos (
    ID_IMPORTACAO_CARCACA_CAMPOS NUMERIC NOT NULL PRIMARY KEY,
    ID_IMPORTACAO_CARCACA NUMERIC NOT NULL,
    IMPORTAR NUMERIC,
    NOME_CAMPO VARCHAR(60),
    POSICAO_CSV NUMERIC,
    POSICAO_INICIAL NUMERIC,
    POSICAO_FINAL NUMERIC
);
CREATE INDEX IF NOT EXISTS importacao_carcaca_campos_imp
    ON velko_pec.importacao_carcaca_campos (ID_IMPORTACAO_CARCACA);

-- Code translations per integrated supplier: the supplier's code (as written in its files) to our id.
CREATE TABLE IF NOT EXISTS velko_pec.especie_gado_integra (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL,
    ID_ESPECIE_GADO_ORIGEM VARCHAR(30) NOT NULL,
    ID_ESPECIE_GADO NUMERIC,
    PRIMARY KEY (ID_FORNECEDOR_INTEGRACAO, ID_ESPECIE_GADO_ORIGEM)
);
CREATE TABLE IF NOT EXISTS velko_pec.tipificacao_gado_integra (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL,
    ID_TIPIFICACAO_GADO_ORIGEM VARCHAR(30) NOT NULL,
    ID_TIPIFICACAO_GADO NUMERIC,
    PRIMARY KEY (ID_FORNECEDOR_INTEGRACAO, ID_TIPIFICACAO_GADO_ORIGEM)
);
-- The typification code is compared as a number.
CREATE TABLE IF NOT EXISTS velko_pec.tipificacao_carcaca_integra (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL,
    ID_TIPIFICACAO_CARCACA_ORIGEM NUMERIC NOT NULL,
    ID_TIPIFICACAO_CARCACA NUMERIC,
    PRIMARY KEY (ID_FORNECEDOR_INTEGRACAO, ID_TIPIFICACAO_CARCACA_ORIGEM)
);
CREATE TABLE IF NOT EXISTS velko_pec.qualidade_carcaca_integra (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL,
    ID_QUALIDADE_CARCACA_ORIGEM VARCHAR(30) NOT NULL,
    ID_QUALIDADE_CARCACA NUMERIC,
    PRIMARY KEY (ID_FORNECEDOR_INTEGRACAO, ID_QUALIDADE_CARCACA_ORIGEM)
);
CREATE TABLE IF NOT EXISTS velko_pec.idade_integra (
    ID_FORNECEDOR_INTEGRACAO NUMERIC NOT NULL,
    ID_IDADE_ORIGEM VARCHAR(30) NOT NULL,
    ID_IDADE NUMERIC,
    PRIMARY KEY (ID_FORNECEDOR_INTEGRACAO, ID_IDADE_ORIGEM)
);

-- ---------------------------------------------------------------- triggers
-- The last slaughter position taken on a line (production line of the lot's order) and day, so
-- that the next one is found without going over the day's records. A row always holds the highest
-- position of its line and day: whatever could lower that (a record removed or moved, a lot or an
-- order that changes line) removes the row, and the next carcass of that line and day counts the
-- day's records once more. Rows are written under the line and day's lock.
CREATE TABLE IF NOT EXISTS velko_pec.sequencia_abate_linha (
    DATA_ABATE TIMESTAMP(0),
    ID_LINHA_PRODUCAO NUMERIC,
    ULTIMA_SEQUENCIA NUMERIC NOT NULL
);
-- Either key may be null; the index and every lookup compare them through the same stand-ins, so
-- that a null matches a null and the index still answers.
CREATE UNIQUE INDEX IF NOT EXISTS sequencia_abate_linha_chave
    ON velko_pec.sequencia_abate_linha (coalesce(DATA_ABATE, '-infinity'), coalesce(ID_LINHA_PRODUCAO, 'NaN'));

-- Every inserted carcass gets its slaughter record in the same statement: the lot's slaughter
-- date and the next position in the slaughter line for that date.
CREATE OR REPLACE FUNCTION velko_pec.carcaca_pesagem_registro() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_data timestamp(0);
    v_linha numeric;
    v_sequencia numeric;
    v_now timestamp(0) := velko_sql.sysdate();
BEGIN
    SELECT l.data, o.id_linha_producao INTO v_data, v_linha
      FROM velko_pec.lote_abate l
      LEFT JOIN velko_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = NEW.id_lote_abate;
    -- The next position is read and taken in one step: carcasses of one line and day inserted at
    -- the same time by two stations wait for each other instead of taking the same position.
    PERFORM pg_advisory_xact_lock(hashtextextended(
        'velko_pec.registro_abate/' || coalesce(v_linha::text, '') || '/' || coalesce(v_data::text, ''), 0));
    UPDATE velko_pec.sequencia_abate_linha s SET ultima_sequencia = s.ultima_sequencia + 1
     WHERE coalesce(s.data_abate, '-infinity') = coalesce(v_data, '-infinity')
       AND coalesce(s.id_linha_producao, 'NaN') = coalesce(v_linha, 'NaN')
    RETURNING s.ultima_sequencia INTO v_sequencia;
    IF NOT FOUND THEN
        v_sequencia := 1 + coalesce((SELECT max(r.sequencia_abate)
                                       FROM velko_pec.registro_abate r
                                       JOIN velko_pec.lote_abate l2 ON l2.id_lote_abate = r.id_lote_abate
                                       JOIN velko_pec.ordem_compra_gado o2 ON o2.id_ordem_compra_gado = l2.id_ordem_compra_gado
                                      WHERE r.data_abate IS NOT DISTINCT FROM v_data
                                        AND o2.id_linha_producao IS NOT DISTINCT FROM v_linha), 0);
        INSERT INTO velko_pec.sequencia_abate_linha (data_abate, id_linha_producao, ultima_sequencia)
        VALUES (v_data, v_linha, v_sequencia);
    END IF;
    INSERT INTO velko_pec.registro_abate
        (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, data_abate,
         id_endereco_almoxarifado, id_endereco_almoxarifado_b, id_qualidade, id_tipificacao,
         id_tipificacao_b, id_especie, data_pesagem_banda_a, data_pesagem_banda_b)
    VALUES (nextval('velko_pec.sq_registro_abate'),
            NEW.id_lote_abate,
            NEW.id_carcaca_pesagem,
            v_sequencia,
            v_data,
            NEW.id_endereco_almoxarifado,
            NEW.id_endereco_almoxarifado_b,
            NEW.id_qualidade_carcaca,
            NEW.id_tipificacao_gado,
            NEW.id_tipificacao_gado_b,
            NEW.id_especie_gado,
            v_now,
            v_now);
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER carcaca_pesagem_registro
AFTER INSERT ON velko_pec.carcaca_pesagem
FOR EACH ROW EXECUTE FUNCTION velko_pec.carcaca_pesagem_registro();

-- A carcass that goes takes its slaughter record (and the record's cold-room opening items) along.
CREATE OR REPLACE FUNCTION velko_pec.carcaca_pesagem_registro_del() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM velko_pec.historico_abertura_camara_item
     WHERE id_registro_abate IN (SELECT id_registro_abate FROM velko_pec.registro_abate
                                  WHERE id_carcaca_pesagem = OLD.id_carcaca_pesagem);
    DELETE FROM velko_pec.registro_abate WHERE id_carcaca_pesagem = OLD.id_carcaca_pesagem;
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER carcaca_pesagem_registro_del
AFTER DELETE ON velko_pec.carcaca_pesagem
FOR EACH ROW EXECUTE FUNCTION velko_pec.carcaca_pesagem_registro_del();

-- Records written or moved by other statements keep the last positions true. A record counts on
-- its line only while its lot and the lot's order exist.
CREATE OR REPLACE FUNCTION velko_pec.registro_abate_sequencia() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP IN ('UPDATE', 'DELETE') AND OLD.sequencia_abate IS NOT NULL THEN
        DELETE FROM velko_pec.sequencia_abate_linha s
         WHERE coalesce(s.data_abate, '-infinity') = coalesce(OLD.data_abate, '-infinity')
           AND s.ultima_sequencia <= OLD.sequencia_abate
           AND EXISTS (SELECT 1 FROM velko_pec.lote_abate l
                         JOIN velko_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                        WHERE l.id_lote_abate = OLD.id_lote_abate
                          AND o.id_linha_producao IS NOT DISTINCT FROM s.id_linha_producao);
    END IF;
    IF TG_OP IN ('UPDATE', 'INSERT') AND NEW.sequencia_abate IS NOT NULL THEN
        UPDATE velko_pec.sequencia_abate_linha s SET ultima_sequencia = NEW.sequencia_abate
         WHERE coalesce(s.data_abate, '-infinity') = coalesce(NEW.data_abate, '-infinity')
           AND s.ultima_sequencia < NEW.sequencia_abate
           AND EXISTS (SELECT 1 FROM velko_pec.lote_abate l
                         JOIN velko_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                        WHERE l.id_lote_abate = NEW.id_lote_abate
                          AND o.id_linha_producao IS NOT DISTINCT FROM s.id_linha_producao);
    END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER registro_abate_sequencia_ins
AFTER INSERT ON velko_pec.registro_abate
FOR EACH ROW WHEN (NEW.sequencia_abate IS NOT NULL) EXECUTE FUNCTION velko_pec.registro_abate_sequencia();
CREATE OR REPLACE TRIGGER registro_abate_sequencia_del
AFTER DELETE ON velko_pec.registro_abate
FOR EACH ROW WHEN (OLD.sequencia_abate IS NOT NULL) EXECUTE FUNCTION velko_pec.registro_abate_sequencia();
CREATE OR REPLACE TRIGGER registro_abate_sequencia_upd
AFTER UPDATE OF sequencia_abate, data_abate, id_lote_abate ON velko_pec.registro_abate
FOR EACH ROW EXECUTE FUNCTION velko_pec.registro_abate_sequencia();

-- A lot or an order that brings records to a line or takes them away, or a table emptied at once:
-- every line counts again (rare; the next carcass of each line and day pays one count).
CREATE OR REPLACE FUNCTION velko_pec.sequencia_abate_recontar() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM velko_pec.sequencia_abate_linha;
    RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION velko_pec.lote_abate_sequencia() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM velko_pec.registro_abate r
                WHERE (TG_OP <> 'INSERT' AND r.id_lote_abate = OLD.id_lote_abate)
                   OR (TG_OP <> 'DELETE' AND r.id_lote_abate = NEW.id_lote_abate)) THEN
        DELETE FROM velko_pec.sequencia_abate_linha;
    END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION velko_pec.ordem_compra_gado_sequencia() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM velko_pec.lote_abate l
                WHERE (TG_OP <> 'INSERT' AND l.id_ordem_compra_gado = OLD.id_ordem_compra_gado)
                   OR (TG_OP <> 'DELETE' AND l.id_ordem_compra_gado = NEW.id_ordem_compra_gado)) THEN
        DELETE FROM velko_pec.sequencia_abate_linha;
    END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER lote_abate_sequencia
AFTER INSERT OR DELETE OR UPDATE OF id_lote_abate, id_ordem_compra_gado ON velko_pec.lote_abate
FOR EACH ROW EXECUTE FUNCTION velko_pec.lote_abate_sequencia();
CREATE OR REPLACE TRIGGER ordem_compra_gado_sequencia
AFTER INSERT OR DELETE OR UPDATE OF id_ordem_compra_gado, id_linha_producao ON velko_pec.ordem_compra_gado
FOR EACH ROW EXECUTE FUNCTION velko_pec.ordem_compra_gado_sequencia();
CREATE OR REPLACE TRIGGER registro_abate_sequencia_truncate
AFTER TRUNCATE ON velko_pec.registro_abate
FOR EACH STATEMENT EXECUTE FUNCTION velko_pec.sequencia_abate_recontar();
CREATE OR REPLACE TRIGGER lote_abate_sequencia_truncate
AFTER TRUNCATE ON velko_pec.lote_abate
FOR EACH STATEMENT EXECUTE FUNCTION velko_pec.sequencia_abate_recontar();
CREATE OR REPLACE TRIGGER ordem_compra_gado_sequencia_truncate
AFTER TRUNCATE ON velko_pec.ordem_compra_gado
FOR EACH STATEMENT EXECUTE FUNCTION velko_pec.sequencia_abate_recontar();
