-- Lexivale question bank. Declared types decide how values read back:
-- INTEGER reads as digits, REAL in short decimal form (Score must stay REAL so 0.5 survives),
-- TEXT as stored.
CREATE TABLE tb_ExamTime (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tb_TopicType (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    CnName TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tb_DialogueCompletion (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ExamTimeID INTEGER,
    Topic TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
    Answer TEXT,
    Score REAL,
    Analysis TEXT,
    tbName TEXT DEFAULT 'tb_DialogueCompletion',
    TopicID INTEGER DEFAULT 0
);
CREATE TABLE tb_VocabularyAndStructure (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ExamTimeID INTEGER,
    Topic TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
    Answer TEXT,
    Score REAL,
    Analysis TEXT,
    tbName TEXT DEFAULT 'tb_VocabularyAndStructure',
    TopicID INTEGER DEFAULT 0
);
CREATE TABLE tb_ReadingComprehensionTopic (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Topic TEXT,
    Analysis TEXT,
    ExamTimeID INTEGER,
    Score REAL
);
CREATE TABLE tb_ReadingComprehensionItem (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ExamTimeID INTEGER,
    TopicID INTEGER,
    Question TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
    Answer TEXT,
    Score REAL,
    Analysis TEXT,
    tbName TEXT DEFAULT 'tb_ReadingComprehensionItem'
);
CREATE TABLE tb_ClozeTestTopic (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Topic TEXT,
    Analysis TEXT,
    ExamTimeID INTEGER,
    Score REAL
);
CREATE TABLE tb_ClozeTestItem (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    PaperID INTEGER,
    ExamTimeID INTEGER,
    TopicID INTEGER,
    A TEXT, B TEXT, C TEXT, D TEXT,
    Answer TEXT,
    Score REAL,
    Analysis TEXT,
    tbName TEXT DEFAULT 'tb_ClozeTestItem'
);
CREATE TABLE tb_Writing (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ExamTimeID INTEGER,
    Topic TEXT,
    Analysis TEXT,
    Answer TEXT,
    Score REAL,
    tbName TEXT DEFAULT 'tb_Writing',
    TopicID INTEGER DEFAULT 0
);
CREATE TABLE tb_ExamResult (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    TopicTypeID INTEGER,
    TopicCount INTEGER,
    AnswerRight INTEGER,
    AnswerWrong INTEGER,
    StuScore REAL,
    AccuracyRate REAL,
    CreateDate TEXT
);
CREATE TABLE tb_Guide (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Title TEXT,
    Content TEXT,
    CreateDate TEXT
);
