/*
 * Splits tables and term lists into cells and terms. CSV text is scanned by one character position
 * that readRow moves past each row, with quotes deciding whether a separator or line feed counts;
 * the I2 form is split on its own marks. Text assets go line by line through TextAsset_ReadLine,
 * which cuts a line into type, key, value and comment, and the results are gathered in a hash.
 */
#include "vxplugins/core/util/csv_file_reader.hpp"

#include "engine/files.hpp"

namespace VXPlugins::Utilities {

namespace {

constexpr QChar quote = u'"';
// Four visible characters, with a backslash and an n, so that a text with line ends fits on one
// line.
constexpr auto encodedLineEnd = "<\\n>";

QString withLineFeeds(QString text) {
    // Pairs go first; otherwise a "\r\n" would turn into two line feeds.
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

// Doubled quotes shrink before the outer pair is cut: "a ""b""" with its quotes gives a "b".
QString unquoted(QString cell) {
    cell.replace("\"\"", "\"");
    return cell.size() > 1 && cell.front() == quote && cell.back() == quote ? cell.sliced(1, cell.size() - 2)
                                                                            : cell;
}

// Reads from position and leaves it at the start of the next row, or at the text's end. With a
// comma as separator, "a,b",c gives the cells a,b and c. An empty line gives one empty cell.
QStringList readRow(const QString& text, QChar separator, qsizetype& position) {
    QStringList cells;
    qsizetype cellStart = position;
    const auto endCell = [&] {
        cells.append(unquoted(text.sliced(cellStart, position - cellStart)));
        cellStart = position + 1;
    };
    const auto isQuoteAt = [&](qsizetype index) { return index < text.size() && text[index] == quote; };

    for (bool insideQuotes = false; position < text.size(); ++position) {
        const QChar character = text[position];
        if (insideQuotes && character == quote) {
            // Two quotes stand for one; one or three close the quoted part.
            const int run = !isQuoteAt(position + 1) ? 1 : isQuoteAt(position + 2) ? 3 : 2;
            insideQuotes = run == 2;
            // The loop adds the last step itself, so only the extra quotes of the run are skipped
            // here.
            position += run - 1;
        } else if (!insideQuotes && (character == '\n' || character == separator)) {
            endCell();
            if (character == '\n') {
                // The return bypasses the loop's own step, so the line feed has to be passed here
                // or the next row would start on it.
                ++position;
                return cells;
            }
        } else if (character == quote) {
            insideQuotes = true;
        }
    }
    // Text may end without a line feed; what remains is then the last cell.
    if (position > cellStart)
        endCell();
    return cells;
}

} // namespace

// Expects line feeds alone, as ReadCSVfile gives them; with "\r\n" the carriage return would stay
// in the last cell of a row. Empty text gives no rows.
CSVFileReader::Table CSVFileReader::ReadCSV(const QString& Text, QChar Separator) {
    Table table;
    for (qsizetype position = 0; position < Text.size();)
        table.append(readRow(Text, Separator, position));
    return table;
}

// Knows no quotes, and empty text gives one row with one empty cell.
CSVFileReader::Table CSVFileReader::ReadI2CSV(const QString& Text) {
    Table table;
    for (const QString& row : Text.split("[ln]"))
        table.append(row.split("[*]"));
    return table;
}

std::optional<QString> CSVFileReader::ReadCSVfile(const QString& Path, QStringConverter::Encoding encoding) {
    const auto bytes = readFile(Path);
    return bytes ? std::optional(withLineFeeds(QStringDecoder(encoding)(*bytes))) : std::nullopt;
}

QHash<QString, QString> CSVFileReader::ReadTextAsset(const QByteArray& asset) {
    QHash<QString, QString> table;
    for (const QString& line : withLineFeeds(QString::fromUtf8(asset)).split('\n'))
        if (const auto term = TextAsset_ReadLine(line);
            term && !term->key.isEmpty() && !term->value.isEmpty())
            table[term->key] = term->value;
    return table;
}

// "[Text]Menu/Play = Go // hint" gives the type "Text", the key "Menu/Play", the value "Go" and
// the comment "hint". The comment is cut off first, so that an equals sign inside it is not taken
// for the one after the key.
std::optional<CSVFileReader::Term> CSVFileReader::TextAsset_ReadLine(QString line) {
    Term term;
    if (const qsizetype slashes = line.lastIndexOf("//"); slashes >= 0) {
        term.comment = DecodeString(line.sliced(slashes + 2).trimmed());
        line.truncate(slashes);
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    term.key = line.first(equals).trimmed();
    // Real line ends become a visible \n before the marks are decoded; the other way round, the
    // line ends that DecodeString inserts would be rewritten too.
    term.value = DecodeString(line.sliced(equals + 1).trimmed().replace("\r\n", "\n").replace("\n", "\\n"));
    if (const qsizetype bracket = term.key.indexOf(']');
        term.key.size() > 2 && term.key.front() == '[' && bracket >= 0) {
        term.termType = term.key.sliced(1, bracket - 1);
        term.key.remove(0, bracket + 1);
    }
    ValidateFullTerm(term.key);
    return term;
}

// Keeps the first slash, which parts the category from the rest, and drops the later ones: "A\B\C"
// becomes "A/BC". Without a slash afterFirst is 0 and the term stays whole.
void CSVFileReader::ValidateFullTerm(QString& Term) {
    const qsizetype afterFirst = Term.replace('\\', '/').indexOf('/') + 1;
    Term = Term.first(afterFirst) + Term.sliced(afterFirst).remove('/');
}

QString CSVFileReader::EncodeString(QString str) {
    return withLineFeeds(std::move(str)).replace("\n", encodedLineEnd);
}

// Gives "\r\n" whichever line end was encoded, so a lone line feed does not come back as it was.
QString CSVFileReader::DecodeString(QString str) {
    return str.replace(encodedLineEnd, "\r\n");
}

} // namespace VXPlugins::Utilities
