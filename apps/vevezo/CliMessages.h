/*
 * Holds the UTF-8 message templates the command line prints. Callers wrap each const char* with
 * QString::fromUtf8 and fill it through QString::arg, where %1 and %2 take an option name, the
 * offending text, a file name or a count.
 */
#pragma once

// What the command line itself tells users, in the language of the library's own messages.
namespace vevezo::cli::msg {

inline constexpr const char* Usage = "用法：%1";
inline constexpr const char* UnknownCommand = "未知的命令 \"%1\"。";
inline constexpr const char* UnknownOption = "未知的选项 %1。";
inline constexpr const char* MissingValue = "选项 %1 后面缺少值。";
inline constexpr const char* UnexpectedValue = "选项 %1 不带值。";
inline constexpr const char* PositiveNumber = "%1 要给出正整数，而不是 \"%2\"。";
// The bounds in this text must match the 100 to 10000 test in Open, which prints it when --size is
// refused.
inline constexpr const char* WindowSize = "--size 要写成 宽x高（如 1024x768），每边 100 到 10000。";
inline constexpr const char* NoDisplay =
    "没有可以显示窗口的屏幕；--screenshot OUT.png 可以把窗口写入文件。";
inline constexpr const char* DbAndDbFile = "--db 和 --db-file 只能给出一个。";
// ConnectionOption fills %1 with the file name and %2 with QFile's error string.
inline constexpr const char* DbFileUnreadable = "--db-file：不能读取文件 \"%1\"：%2";
inline constexpr const char* SourceForm = "--source 要写成 名称=命令，而不是 \"%1\"。";
inline constexpr const char* DbWithoutSource =
    "--db 连接的是 --source 名称=命令 给出的数据源，至少要给出一个 --source。";
inline constexpr const char* ParamForm = "--param 要写成 名称=值，而不是 \"%1\"。";
inline constexpr const char* ParamName =
    "--param %1：参数名只能由 ASCII 字母、数字和 _ 组成，且不能以数字开头。";
inline constexpr const char* ParamTwice = "参数 %1 给出了两次；每个参数只能给出一次。";
inline constexpr const char* Warning = "警告：%1";
inline constexpr const char* CheckCount = "%1：%2 个警告";

} // namespace vevezo::cli::msg
