#pragma once

// Texts shown to users, in one table so that wording stays consistent.
namespace vevezo::msg {

inline constexpr const char* NotAnInteger = "\"%1\" 不是有效的整数值。";
inline constexpr const char* OutOfRange = "\"%1\" 超出了 %2 到 %3 的范围。";
inline constexpr const char* NotANumber = "\"%1\" 不是有效的数值。";
inline constexpr const char* NotAColour = "\"%1\" 不是有效的颜色值。";
inline constexpr const char* NotASetMember = "\"%1\" 不是有效的集合元素。";
inline constexpr const char* BadPageRange = "页码范围 \"%1\" 有误。";
inline constexpr const char* PageNumberNotInteger = "'%1'不是有效整数";
inline constexpr const char* PrintJobTitle = "晨岚报表";
inline constexpr const char* PdfPrinterWantsFile = "打印到 PDF 文件需要给出文件名。";
inline constexpr const char* NoPrinterFound = "未检测到打印机，请安装后再试。";
inline constexpr const char* NoSuchPrinter = "没有名为 \"%1\" 的打印机。";
inline constexpr const char* PrinterNotReady = "打印机连接不正常，请检查后再试。";
inline constexpr const char* PaperRefused = "打印机 %1 不接受 %2 × %3 毫米的纸张。";
inline constexpr const char* NoPageInRange = "页码范围 \"%1\" 中没有页（共 %2 页）。";
inline constexpr const char* Cancelled = "操作已取消。";
inline constexpr const char* RasterTooLarge =
    "第 %1 页在 %2 dpi 下有 %3 × %4 像素，超过了 %5 像素的上限；请降低分辨率或输出 PDF、SVG。";
inline constexpr const char* OutOfMemory = "内存不足，无法完成操作。";
// A page (or tiled sheet) of %1 × %2 mm is larger than a PDF page can be (%3 mm a side).
inline constexpr const char* PageTooLargeForPdf =
    "纸张 %1 × %2 毫米超过了 PDF 页面每边 %3 毫米的上限。";
inline constexpr const char* CannotWrite = "不能写入文件 \"%1\"。";
// A file (%1) that cannot be written, with the system's reason (%2).
inline constexpr const char* CannotWriteBecause = "不能写入文件 \"%1\"：%2";
inline constexpr const char* NotABoolean = "\"%1\" 不是有效的逻辑值。";
inline constexpr const char* BadFormatText = "格式字符串 \"%1\" 无效。";
inline constexpr const char* NotADateTime = "无效的日期时间值。";
inline constexpr const char* MoneyOutOfRange = "金额 %1 超出了大写金额的表示范围。";
inline constexpr const char* NotASetProperty = "\"%1\" 不是可写的集合属性。";

// Record sets, connections and shaping.
inline constexpr const char* BadFilter = "筛选条件 \"%1\" 有误。";
inline constexpr const char* BadSort = "排序条件 \"%1\" 有误。";
inline constexpr const char* NoCurrentRecord = "BOF 或 EOF 为真，或者当前记录已被删除。";
inline constexpr const char* RecordsetClosed = "记录集已关闭，不能进行此操作。";
inline constexpr const char* RecordsetOpen = "记录集已打开，不能再添加字段。";
inline constexpr const char* NoSuchField = "记录集中没有名为 \"%1\" 的字段。";
inline constexpr const char* BadBookmark = "书签无效。";
inline constexpr const char* ChapterNeedsRecords = "章节字段 \"%1\" 需要子记录集。";
inline constexpr const char* BadShape = "数据成形命令在第 %1 个字符处有误：%2";
inline constexpr const char* BadRelation = "数据成形命令的关联字段 \"%1\" 不存在。";
inline constexpr const char* CannotConnect = "无法连接数据库：%1";
inline constexpr const char* UriOptionRefused =
    "连接 URI 的选项 \"%1\" 不能使用：选项要有名字和值，值中不能有分号、空格或单引号。";
inline constexpr const char* NoDatabase = "连接没有数据库，只能执行数据成形命令。";
inline constexpr const char* CommandFailed = "执行命令失败：%1";
// A command the database refused without saying why.
inline constexpr const char* CommandFailedUnexplained = "执行命令失败，数据库没有说明原因。";
// A database source whose command is empty.
inline constexpr const char* SourceWithoutCommand = "没有给出命令。";
// A parameter (%1) that a command names as ":%1" without a value given for it.
inline constexpr const char* ParameterWithoutValue = "命令用到的参数 %1 没有给出值。";
// A parameter name (%1) other than ASCII letters, digits and '_' with a letter or '_' first.
inline constexpr const char* NotAParameterName =
    "\"%1\" 不是有效的参数名：参数名由英文字母、数字和下划线组成，不以数字开头。";
inline constexpr const char* NoDriver = "没有安装数据库驱动 %1。";
inline constexpr const char* NoSuchFile = "文件 \"%1\" 不存在。";
inline constexpr const char* UnknownProvider = "不能识别的连接字符串：%1";

// Data sources that do not open, and why.
inline constexpr const char* SourceNotXml = "数据源 %1 的内容不是格式正确的 XML。";
inline constexpr const char* SourceNotPacket = "数据源 %1 的内容不是数据包（BVDataPacket）。";
inline constexpr const char* SourceWithoutConnection = "数据源 %1 没有数据库连接。";
inline constexpr const char* SourceNotOpened = "数据源 %1 未能打开：%2";

// Report designs and report set files and their compressed forms.
inline constexpr const char* NotADesign = "内容不是报表设计（BVReport）。";
inline constexpr const char* NotAReportSet = "内容不是报表集（BVReports）。";
inline constexpr const char* TooManyColumns = "表格有 %1 列，超过了 %2 列的上限。";
inline constexpr const char* TooManyElements = "报表设计有 %1 个元素，超过了 %2 个的上限。";
inline constexpr const char* NotWellFormedXml = "内容不是格式正确的 XML（第 %1 行）。";
inline constexpr const char* OpenFailedBecause = "打开%1出错：%2";
// The system's own text for a file that opens as neither a report set nor a design.
inline constexpr const char* OpenFailed = "打开%1出错，可请检查是否是正确的报表文档文件。";
inline constexpr const char* DesignNotRead = "报表 %1 的设计未能完整读入：%2";
// What a design holds that the reader does not take: the line (%1), the element (%2) and what.
inline constexpr const char* UnknownElementKind =
    "第 %1 行：元素 <%2> 不是报表元素（div、img、table），没有读入。";
inline constexpr const char* UnreadAttribute =
    "第 %1 行：元素 %2 的属性 %3 没有读入：名字有误，或者它在这里不起作用。";
inline constexpr const char* MoreUnread = "另有 %1 处没有读入的名字，不再一一列出。";
inline constexpr const char* InsideElement = "%1 中的 <%2>";
inline constexpr const char* UnreadElement = "第 %1 行：元素 %2 中的 <%3> 没有读入。";
// A cell of a table (%1) by its row (%2) and column (%3), from 1.
inline constexpr const char* CellPlace = "%1 第 %2 行第 %3 列";
// References of a report (%1, or the element or cell) that cannot resolve against its sources.
inline constexpr const char* InReport = "报表 %1：%2";
inline constexpr const char* SourceNotBound = "%1：数据源 %2 没有绑定，这里显示为空。";
inline constexpr const char* FieldNotInSource = "%1：数据源 %2 中没有字段 %3（%4）。";
inline constexpr const char* NotAChapter =
    "%1：%2 中的 %3 不是子数据字段，三段的路径 %4 读不到值。";
inline constexpr const char* PathTooLong =
    "%1：字段路径 %2 的段数太多，最多三段（数据源.字段.子数据字段）。";
inline constexpr const char* NoFieldInPath = "%1：字段路径 \"%2\" 没有给出字段。";
inline constexpr const char* StrictRefused = "有 %1 处引用不能解析（见上面的警告），没有输出。";
inline constexpr const char* ParameterUnused =
    "参数 %1 没有被用到：没有数据源的命令用到 :%1，也没有设计读取 Parameters.%1。";
inline constexpr const char* SourceUnused = "数据源 %1 没有被任何报表用到。";
// A value that does not convert: the line, the element, the attribute and the reason.
inline constexpr const char* BadValueAt = "第 %1 行：元素 %2 的属性 %3：%4";
inline constexpr const char* SourceWithoutData = "数据源 %1 中没有可读取的数据。";
inline constexpr const char* NoReports = "报表集中没有报表。";

// Output of pages.
inline constexpr const char* NoPages = "报表集中没有可输出的页。";
inline constexpr const char* UnknownOutputKind =
    "不能识别输出文件 \"%1\" 的格式：请使用 .pdf、.png 或 .svg。";
inline constexpr const char* NotSavedToFile = "未能保存到文件。";
inline constexpr const char* CannotReadFile = "不能读取文件 \"%1\"：%2";
inline constexpr const char* FileTooLarge = "文件 \"%1\" 超过了 %2 字节的上限。";
// A file (%1) whose size (%2) is known beyond the limit (%3) before it is read.
inline constexpr const char* FileSizeTooLarge = "文件 \"%1\" 有 %2 字节，超过了 %3 字节的上限。";
inline constexpr const char* CompressFailed = "压缩报表内容失败。";
inline constexpr const char* CorruptCompressed = "压缩的报表内容不完整或已损坏。";
// An XML text with more elements and attributes than the bound (%1).
inline constexpr const char* TooManyXmlNodes = "XML 内容的元素和属性超过了 %1 个的上限。";
inline constexpr const char* InflatedTooLarge = "解压后的报表内容超过了 %1 字节的上限。";

// Expressions: a misplaced bracket, an unclosed variable or a formula that does not evaluate.
inline constexpr const char* ExpressionFault = "\"%1\" 错误。";
inline constexpr const char* VariableUnresolved = "变量\"%1\"未能取到值。";
// The arithmetic parser's own diagnostic lines.
inline constexpr const char* SyntaxErrorNumber = "错误号%1。";
inline constexpr const char* CalculationRuleBroken = "违反计算规则。";
// Parser table faults; no input reaches them.
inline constexpr const char* InvalidReduction = "Invalid reduction";
inline constexpr const char* BadTokenState = "Bad token state";

// Pages: the notice on a page whose design is newer than this program.
inline constexpr const char* NewerVersionNotice = "提示：此报表需要更高版本的报表浏览器！";

// The viewer: the zoom button ("比例100%(&R)"), and asking for a page to go to.
inline constexpr const char* ZoomButton = "比例%1%(&R)";
inline constexpr const char* ViewerCaption = "晨岚报表浏览器";
// A host without a widgets application asked for the viewer window.
inline constexpr const char* ViewerNeedsWidgets = "显示报表浏览器需要 QApplication 应用程序对象。";
// A file that cannot be read or holds nothing; %s is filled with " - " and the file's name.
inline constexpr const char* FileError = "文件错误%s。";
inline constexpr const char* GoToPagePrompt = "请输入跳转的页码：";
inline constexpr const char* ZoomWholePage = "整页显示(&O)";
inline constexpr const char* ZoomTwoPages = "双页显示(&T)";
inline constexpr const char* ZoomPageWidth = "按窗口宽度(&D)";
inline constexpr const char* ViewerClose = "关闭(&C)";
inline constexpr const char* PageSetupItem = "页面设置(&G)...";
inline constexpr const char* PrintItem = "打印(&P)...";
inline constexpr const char* RunOnNumbersItem = "多文档连接页码";
// The print dialog and its progress window.
inline constexpr const char* PrintCaption = "打印";
inline constexpr const char* PrinterGroup = "打印机";
inline constexpr const char* PrinterName = "名称(&N):";
inline constexpr const char* PrinterStatus = "状态:";
inline constexpr const char* PrinterType = "类型:";
inline constexpr const char* PrinterWhere = "位置:";
inline constexpr const char* StatusUnknown = "未知";
inline constexpr const char* StatusIdle = "空闲";
inline constexpr const char* RangeGroup = "打印范围";
inline constexpr const char* RangeAll = "全部";
inline constexpr const char* RangeCurrent = "当前页";
inline constexpr const char* RangePages = "页码范围";
inline constexpr const char* RangeRunOn = "多文档连接页号";
inline constexpr const char* RangeNote = "    输入页码或范围（逗号分隔），如 1,3,5-7";
inline constexpr const char* CopiesGroup = "打印份数";
inline constexpr const char* CopiesLabel = "份数(&C):";
inline constexpr const char* CollateCopies = "逐份打印(&O)";
inline constexpr const char* OkButton = "确定";
inline constexpr const char* CancelButton = "取消";
inline constexpr const char* Printing = "正在打印...";
inline constexpr const char* PrintProgress = "已完成 %1% 的处理任务";
// Page setup comes with a later version.
inline constexpr const char* PageSetupNotYet = "页面设置尚未提供。";
// Sending reports: the save dialog, mail, and the send menus.
inline constexpr const char* SaveSetTitle = "将报表保存为";
inline constexpr const char* SaveSetFilters =
    "晨岚报表压缩文档(*.zrp)|*.zrp|晨岚报表文档(*.rpp)|*.rpp|Web页(*.htm)|*.htm;*.html";
inline constexpr const char* HtmlPageFilter = "Web页(*.htm)|*.htm;*.html";
inline constexpr const char* MailFailed =
    "制作EMail时发现如下错误:\r\n%1\r\n\r\n是否需要将发送的内容先存为文件?";
inline constexpr const char* SendButton = "发送(&D)";
inline constexpr const char* PrintButton = "打印(&P)";
inline constexpr const char* SendMailItem = "邮件收件人(&M)...";
inline constexpr const char* SaveAsFileItem = "保存为文件(&F)...";
inline constexpr const char* PreviewItem = "预览(&W)";
inline constexpr const char* PrinterProperties = "属性(&P) ";
inline constexpr const char* PageSetupHint = "页面设置";
inline constexpr const char* PropertiesCaption = "属性";
inline constexpr const char* PaperLabel = "纸张(&Z):";
inline constexpr const char* OrientationLabel = "方向:";
inline constexpr const char* PortraitItem = "纵向";
inline constexpr const char* LandscapeItem = "横向";
inline constexpr const char* PdfFileFilter = "PDF 文件(*.pdf)|*.pdf";
inline constexpr const char* PreviousPage = "上一页";
inline constexpr const char* NextPage = "下一页";

// Limits on what one request may ask for.
// A print job's copies (%1) outside 1 to %2.
inline constexpr const char* CopiesOutOfRange = "份数 %1 超出范围：可打印 1 到 %2 份。";

// What is written as XML: a value (in the place %1) holds a character XML cannot hold (U+%2).
inline constexpr const char* CharacterNotInXml = "%1 中含有 XML 不能保存的字符 U+%2。";
// The place of an attribute: the element %1, the attribute %2.
inline constexpr const char* AttributeOfElement = "%1 的 %2";

// The designer: verb captions and the words element names are shown with.
inline constexpr const char* VerbTransparent = "底色透明";
inline constexpr const char* VerbImageCenter = "居中放置";
inline constexpr const char* VerbImageOwnSize = "原始大小";
inline constexpr const char* VerbImagePaste = "粘贴图片";
inline constexpr const char* VerbImageLoad = "调入图片...";
inline constexpr const char* ImportPictureTitle = "导入图片";
inline constexpr const char* FriendlyText = "文本";
inline constexpr const char* FriendlyTable = "表格";
inline constexpr const char* FriendlyImage = "图片";
inline constexpr const char* FriendlyDocument = "文档";

// Scripts: the engine for a language (its identifier is %1) could not be created.
inline constexpr const char* ScriptEngineMissing = "请检查脚本引擎的安装状态，使用%1服务异常。";
// Shown in place of an element's value when its script failed after asking for the value.
inline constexpr const char* ScriptErrorValue = "#Err# ";
// Script objects: a member (%1) of an object that no longer exists.
inline constexpr const char* ScriptObjectGone = "对象已被释放，不能再使用其成员 %1。";
// A member name (%1) the object does not know.
inline constexpr const char* ScriptNoSuchMember = "对象不支持此属性或方法：%1";
inline constexpr const char* ScriptReadOnly = "属性 %1 是只读的，不能赋值。";
inline constexpr const char* ScriptWriteOnly = "属性 %1 是只写的，不能读取。";
// A call of %1 with arguments it cannot take.
inline constexpr const char* ScriptBadArguments = "%1 的参数个数或类型不对。";
inline constexpr const char* ScriptIndexOutOfRange = "索引 %1 超出了范围。";
inline constexpr const char* ScriptNotCallable = "对象不支持此操作。";
inline constexpr const char* ScriptNotEnumerable = "对象不能枚举。";
inline constexpr const char* ScriptNotAnArray = "参数不是数组。";
inline constexpr const char* ScriptEnumOneAtATime = "枚举器每次只能取一项。";
// A class asked for by its programmatic identifier (%1) that is not registered.
inline constexpr const char* ScriptClassUnknown = "无法创建对象：没有注册名为 \"%1\" 的类。";
// Drawing scripts: a foreign control (%1, its class identifier) was asked for; none is hosted.
inline constexpr const char* ScriptNoForeignControls =
    "不能承载外部控件 %1：绘图脚本只能使用已注册的对象。";
// The system text of a procedure or member name the script does not define.
inline constexpr const char* ScriptUnknownName = "未知名称。";
// A run stopped at its time limit (%1 milliseconds).
inline constexpr const char* ScriptTimedOut = "脚本运行超过了 %1 毫秒的时限，已被中止。";
// A run stopped at its call-depth limit (%1 calls).
inline constexpr const char* ScriptTooDeep = "脚本调用嵌套超过了 %1 层的上限，已被中止。";
inline constexpr const char* ScriptVBScriptUnavailable =
    "VBScript 解释器尚未提供，不能运行 VBScript 脚本；请改用 JScript（ScriptType 为 1）。";
// A language number (%1) that is neither VBScript nor JScript.
inline constexpr const char* ScriptUnknownLanguage = "未知的脚本语言：%1。";

// QR codes. A character (U+%1) that the symbol's data form (%2, one of the QRForm… words)
// cannot carry.
inline constexpr const char* CharacterNotInQRCode = "字符 U+%1 不能以%2写入二维码。";
inline constexpr const char* QRFormNumeric = "数字模式";
inline constexpr const char* QRFormAlphanumeric = "字母数字模式";
inline constexpr const char* QRFormLatin1 = "ISO-8859-1 字节";
inline constexpr const char* QRFormUtf8 = "UTF-8 字节";
inline constexpr const char* QRFormGb18030 = "GB18030 字节";
// Data of %1 units (%2: digits, characters or bytes) where a symbol holds at most %3.
inline constexpr const char* QRCodeTooLong = "二维码放不下 %1 个%2，最多只能放 %3 个。";
inline constexpr const char* QRUnitDigits = "数字";
inline constexpr const char* QRUnitCharacters = "字符";
inline constexpr const char* QRUnitBytes = "字节";
// The encoder failed for a reason other than the data's length (%1: the system's error number).
inline constexpr const char* QRCodeNotEncoded = "生成二维码失败（错误码 %1）。";
// A character encoding (%1) the system's text converters do not offer.
inline constexpr const char* EncodingMissing = "系统不支持 %1 编码。";

} // namespace vevezo::msg
