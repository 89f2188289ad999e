-- Invoices of a few customers for the command line's database tests: one customer's name is
-- itself a piece of SQL, others hold CJK letters, blanks or nothing.
CREATE TABLE invoices (
    id integer PRIMARY KEY,
    customer text,
    amount numeric(10, 2) NOT NULL
);
INSERT INTO invoices VALUES
    (1, 'O''Brien; DROP TABLE invoices', 120.50),
    (2, 'O''Brien; DROP TABLE invoices', 80.25),
    (3, 'O''Brien', 999.00),
    (4, '张三 有限公司', 300.00),
    (5, 'Smith', 45.00),
    (6, '', 7.77),
    (7, NULL, 8.88);
