-- The example database: customers and their orders.
CREATE TABLE customers (id INTEGER PRIMARY KEY, name VARCHAR(30), city VARCHAR(20));
INSERT INTO customers VALUES (1, '华北商贸有限公司', '北京'), (2, '江南纺织厂', '苏州'), (3, '岭南电器', '广州');
CREATE TABLE orders (id INTEGER PRIMARY KEY, customer VARCHAR(30), orderdate DATE, amount NUMERIC(12,2));
INSERT INTO orders VALUES
  (1001, '华北商贸有限公司', '2026-11-02', 12850.50),
  (1002, '江南纺织厂', '2026-11-05', 3200.00),
  (1003, '岭南电器', '2026-11-09', 99999.99),
  (1004, '华北商贸有限公司', '2026-11-20', 460.25),
  (1005, '江南纺织厂', '2026-12-01', 100010000.00);
-- What each order holds; the lines of an order add up to its amount.
CREATE TABLE order_lines (id INTEGER PRIMARY KEY, order_id INTEGER, product VARCHAR(30), qty INTEGER, price NUMERIC(12,2), amount NUMERIC(12,2));
INSERT INTO order_lines VALUES
  (1, 1001, '签字笔', 10, 18.00, 180.00),
  (2, 1001, '复印纸', 500, 24.50, 12250.00),
  (3, 1001, '运费', 1, 420.50, 420.50),
  (4, 1002, '办公椅', 4, 800.00, 3200.00),
  (5, 1003, '服务器', 1, 89999.99, 89999.99),
  (6, 1003, '交换机', 2, 5000.00, 10000.00),
  (7, 1004, '订书机', 5, 48.00, 240.00),
  (8, 1004, '墨盒', 1, 220.25, 220.25),
  (9, 1005, '厂房', 1, 100000000.00, 100000000.00),
  (10, 1005, '设计费', 1, 10000.00, 10000.00);
-- A year of sales in four regions, 240 rows.
CREATE TABLE sales (id INTEGER PRIMARY KEY, region VARCHAR(10), product VARCHAR(30), qty INTEGER, price NUMERIC(12,2), amount NUMERIC(12,2), saledate DATE);
INSERT INTO sales (id, region, product, qty, price, saledate)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240)
SELECT i,
       CASE (i - 1) / 60 WHEN 0 THEN '华北' WHEN 1 THEN '华东' WHEN 2 THEN '华南' ELSE '西南' END,
       CASE i % 5 WHEN 0 THEN '签字笔' WHEN 1 THEN '复印纸' WHEN 2 THEN '文件夹' WHEN 3 THEN '订书机' ELSE '墨盒' END,
       1 + (i * 7) % 40,
       CASE i % 5 WHEN 0 THEN 18.00 WHEN 1 THEN 24.50 WHEN 2 THEN 6.80 WHEN 3 THEN 48.00 ELSE 220.25 END,
       date('2026-01-01', '+' || ((i - 1) % 60 * 6) || ' days')
FROM n;
UPDATE sales SET amount = round(qty * price, 2);
-- Products and what the catalogue says of them.
CREATE TABLE products (id INTEGER PRIMARY KEY, name VARCHAR(30), description TEXT);
INSERT INTO products VALUES
  (1, '签字笔', '0.5 毫米子弹头，速干墨水，书写流畅不断墨，适合日常办公签字与笔记。每盒十二支。'),
  (2, '复印纸', 'A4 规格，每包五百张，七十克。纸面洁白平滑，双面打印不透印，适用于激光打印机、喷墨打印机和复印机，卡纸率低。'),
  (3, '文件夹', '双强力夹，可容纳约一百五十页文件。'),
  (4, '订书机', '省力型设计，一次可订二十五页。金属底座稳固耐用，附赠一盒订书钉。配有防滑垫，桌面使用不易滑动；钉仓可视，便于及时补充订书钉。适合办公室、学校和家庭使用。'),
  (5, '墨盒', '原装黑色墨盒，约可打印一千二百页。');
