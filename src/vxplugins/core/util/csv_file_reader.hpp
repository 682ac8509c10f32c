#pragma once

#include <QHash>
#include <QStringConverter>
#include <QStringList>

#include <optional>

namespace VXPlugins::Utilities {

class CSVFileReader {
public:
    using Table = QList<QStringList>;

    /// One line of the form `[termType]key = value // comment`.
    struct Term {
        QString key;
        QString value;
        QString comment;
        QString termType;
    };

    /// The localisation files' dialect: a quote anywhere in a cell opens a quoted part, and an empty last
    /// cell at the very end of the text is dropped.
    static Table ReadCSV(const QString& Text, QChar Separator = ',');
    /// Rows end at "[ln]" and cells at "[*]".
    static Table ReadI2CSV(const QString& Text);
    /// With "\n" line ends; nothing when the file cannot be read.
    static std::optional<QString> ReadCSVfile(const QString& Path, QStringConverter::Encoding encoding);

    static QHash<QString, QString> ReadTextAsset(const QByteArray& asset);
    /// Nothing for a line without "=".
    static std::optional<Term> TextAsset_ReadLine(QString line);
    /// Leaves a term at most one "/".
    static void ValidateFullTerm(QString& Term);
    static QString EncodeString(QString str);
    static QString DecodeString(QString str);
};

} // namespace VXPlugins::Utilities
