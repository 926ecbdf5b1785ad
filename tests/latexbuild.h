// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LaTeX compiled as a teacher compiles it: pdflatex in a folder of its own,
// stopping at the first error, and the PDF read back with pdftotext.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace latexbuild {

struct Result {
    bool compiled = false;  // pdflatex ended with 0 and the PDF is there
    QString log;            // pdflatex's own log, read as Latin-1 (T2A bytes in it)
    QStringList pages;      // each page's text, its blanks made one
    QString text;           // the whole PDF's text, its blanks made one
};

inline bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString oneBlank(QString s)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return s.replace(blanks, QStringLiteral(" ")).trimmed();
}

inline QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return oneBlank(QString::fromUtf8(p.readAllStandardOutput()));
}

// Compiles the document at texPath, in its own folder.
inline Result compileFile(const QString &texPath)
{
    Result r;
    if (!available()) {
        r.log = QStringLiteral("pdflatex or pdftotext is missing: make deps installs them");
        return r;
    }
    const QFileInfo tex(texPath);
    QProcess p;
    p.setWorkingDirectory(tex.absolutePath());
    p.start(QStringLiteral("pdflatex"),
            {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
             QStringLiteral("-no-shell-escape"), tex.fileName()});
    const bool ended = p.waitForFinished(120000);
    const QString base = tex.absolutePath() + QLatin1Char('/') + tex.completeBaseName();
    QFile log(base + QStringLiteral(".log"));
    if (log.open(QIODevice::ReadOnly))
        r.log = QString::fromLatin1(log.readAll());
    const QString pdf = base + QStringLiteral(".pdf");
    r.compiled =
        ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(pdf);
    if (!r.compiled)
        return r;
    r.text = pdfText(pdf);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    int pages = 1;
    if (info.waitForFinished(30000)) {
        static const QRegularExpression count(QStringLiteral("Pages:\\s+(\\d+)"));
        const auto m = count.match(QString::fromUtf8(info.readAllStandardOutput()));
        if (m.hasMatch())
            pages = m.captured(1).toInt();
    }
    for (int i = 1; i <= pages; ++i)
        r.pages << pdfText(pdf, i);
    return r;
}

inline Result compile(const QString &document)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-latex-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("working.tex"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(document.toUtf8());
    f.close();
    return compileFile(path);
}

// The document a teacher makes of a copy: the article class, the packages
// its first line names, the copy as the body.
inline QString pasted(const QString &copy)
{
    const QString first = copy.section(QLatin1Char('\n'), 0, 0);
    const QString preamble = first.startsWith(QStringLiteral("% ")) ? first.mid(2) : QString();
    return QStringLiteral("\\documentclass{article}\n") + preamble +
           QStringLiteral("\n\\begin{document}\n") + copy + QStringLiteral("\n\\end{document}\n");
}

// The first line of the log that says a box ran off the page, if any.
inline QString overfull(const QString &log)
{
    static const QRegularExpression box(QStringLiteral("Overfull \\\\hbox \\(([0-9.]+)pt"));
    const auto m = box.match(log);
    return m.hasMatch() ? m.captured(0) : QString();
}

}  // namespace latexbuild
