// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/commandline.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "shared/base/version.h"

namespace {

QString HelpText(const WindowProgram& program) {
  return QString::fromUtf8(program.texts.help).arg(program.name, program.summary, program.console);
}

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const WindowProgram& program) {
  QCommandLineParser parser;
  // "-platform" is one unknown option, not eight unknown letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "");
  const QCommandLineOption version({"v", "version"}, "");
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(arguments)) return {CommandLine::Action::UsageError, parser.errorText(), {}};
  if (parser.isSet(help)) return {CommandLine::Action::Print, HelpText(program), {}};
  if (parser.isSet(version)) {
    return {CommandLine::Action::Print,
            QStringLiteral("%1 %2\n").arg(program.name, QString::fromLatin1(kProgramVersion)),
            {}};
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return {CommandLine::Action::UsageError, QString::fromUtf8(program.texts.oneFile), {}};
  }
  if (files.isEmpty()) return {};
  // The file dialog gives a full path, and opening moves the current folder
  // to the file's folder: a relative name would no longer lead to it.
  return {CommandLine::Action::Start, {}, QFileInfo(files.front()).absoluteFilePath()};
}

std::optional<int> AnswerCommandLine(const CommandLine& command, const WindowProgram& program) {
  switch (command.action) {
    case CommandLine::Action::Start:
      return std::nullopt;
    case CommandLine::Action::Print:
      Print(stdout, command.text);
      return 0;
    case CommandLine::Action::UsageError:
      Print(stderr, QString::fromUtf8(program.texts.usageError).arg(program.name, command.text));
      return 2;
  }
  return 2;
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
  return arguments;
}
