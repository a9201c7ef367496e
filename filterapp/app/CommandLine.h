#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <string>

namespace ui::commandline {

// A command line that cannot be parsed. The text is the parser's message, as Qt would print it
// ("<program>: <error>"), then the parser's own list of the options, one a line with its value
// and meaning.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's options: "host", "test", "open", "showUI", "resourceRootDir" (hidden),
// "paste", "input", "params" and "output"; every other argument names an image file. No help
// or version option: "-h" is "host".
std::unique_ptr<QCommandLineParser> createParser();

// Parses `arguments` with `parser`; throws CommandLineError for an unknown option or a missing
// value.
void parse(QCommandLineParser& parser, const QStringList& arguments);

// The file URL of the file named by the option `name` ("input", "output"), empty when the option
// has no value. The name is taken as the bytes of the command line, so that a name that is not
// UTF-8 names its own file and not the one Qt's decoding would name; when those bytes cannot be
// told (an unusual spelling of the command line), a name Qt decoded with losses gives an empty
// URL instead of another file's.
QUrl fileOptionUrl(const QCommandLineParser& parser, const QString& name);

// The absolute name of the file `name` names, taken relative to the working folder when it is
// relative. "." steps and doubled slashes go; a name with ".." steps has its folder resolved by the
// file system where it exists, since ".." after a link leaves the folder the link leads to.
QString absoluteFileName(const QString& name);

// The image files to open: the value of "open" first, then every positional argument in its
// order, each as the file URL of its absolute name (absoluteFileName), so that the file stays the
// one meant wherever the program later shows or lists its folder.
QList<QUrl> filesToOpen(const QCommandLineParser& parser);

// The interface is hidden exactly when "showUI" is given and reads as the number 0 (a text that
// is not a number reads as 0).
bool isInterfaceShown(const QCommandLineParser& parser);

// Whether the run shows a window, decided from the arguments before the application object
// exists, as isInterfaceShown decides it; a command line that does not parse is read up to its
// fault (the application reports the fault once it exists).
bool isInterfaceShown(const QStringList& arguments);

// The plug-in address for the value of "host": the local socket "unix://<home>/KavCollection.sock"
// when the value reads as the number 1, otherwise "127.0.0.1:" followed by the value.
std::string hostTarget(const QString& value, const std::string& homeFolder);

}  // namespace ui::commandline
