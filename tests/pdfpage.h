/*
 * load reads the file as Latin-1 text and records where each object starts. It then finds the
 * first page's content stream, inflates it and builds a character map for each font with a
 * ToUnicode CMap. Finally run interprets the content, keeping a graphics state with a q/Q stack
 * and turning a subset of operators into entries of paths, texts and images, each noted in order.
 * Tests can then check both what was painted and in which sequence. readFonts must finish before
 * run, since each Tj looks up the current font's map.
 */
#ifndef PDFPAGE_H
#define PDFPAGE_H

// Reads back the one page of a PDF file written by Qt's PDF engine: every
// stroked and filled path, every text with its start point and every image,
// all in the painter's device units (the page's first "cm" is the device
// transform and is left out).

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QStack>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

class PdfPage
{
public:
    struct Path
    {
        QPolygonF points;
        QColor color;
        double width = 0; // stroked paths only
        int cap = -1; // stroked paths only: 0 flat, 1 round, 2 square
        int join = -1; // stroked paths only: 0 miter, 1 round, 2 bevel
        bool filled = false;
    };
    struct Text
    {
        QString text;
        QPointF start; // left end of the baseline
        double size = 0; // font size in device units
        QColor color;
    };
    struct Image
    {
        QString name;
        QRectF rect;
        QSize pixels; // of the picture as stored in the file
    };
    // The order in which things were painted.
    struct Item
    {
        // kind says which of paths, texts or images the index points into.
        enum Kind { PathItem, TextItem, ImageItem } kind;
        int index;
    };

    bool load(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // With an explicit size: the bytes hold NULs.
        const QByteArray bytes = file.readAll();
        // Latin-1 maps each byte to one character, so string offsets equal byte offsets and
        // toLatin1 gives the stream bytes back unchanged.
        m_file = QString::fromLatin1(bytes.constData(), bytes.size());
        indexObjects();
        // The \b keeps '/Type /Pages' from matching, and the lazy match takes the first /Contents
        // after the first page object.
        const QRegularExpressionMatch page =
                QRegularExpression("/Type /Page\\b.*?/Contents (\\d+) 0 R",
                                   QRegularExpression::DotMatchesEverythingOption)
                        .match(m_file);
        if (!page.hasMatch())
            return false;
        content = streamData(page.captured(1).toInt());
        if (content.isEmpty())
            return false;
        readFonts();
        run();
        return true;
    }

    QByteArray content;
    QTransform pageMatrix; // from device units to points
    QVector<Path> paths;
    QVector<Text> texts;
    QVector<Image> images;
    // There is one entry per painted item, in paint order; a path that is both stroked and filled
    // gives two.
    QVector<Item> order;

    // Stroked straight lines (a path of one segment) of the given width and colour.
    QVector<QLineF> lines(double width, const QColor &color) const
    {
        QVector<QLineF> result;
        for (const Path &path : paths) {
            if (!path.filled && path.points.size() == 2 && path.width == width
                && path.color == color)
                result.append(QLineF(path.points.at(0), path.points.at(1)));
        }
        return result;
    }

    QVector<Path> filledPaths() const
    {
        QVector<Path> result;
        for (const Path &path : paths) {
            if (path.filled)
                result.append(path);
        }
        return result;
    }

    // This looks for an exact point match and returns a pointer into texts, which stays valid only
    // while texts is unchanged.
    const Text *textAt(const QPointF &start) const
    {
        for (const Text &text : texts) {
            if (text.start == start)
                return &text;
        }
        return nullptr;
    }

private:
    // The state starts from the PDF's initial graphics state: black, width 1, flat cap, miter join
    // and the identity matrix.
    struct State
    {
        QColor stroke = Qt::black;
        QColor fill = Qt::black;
        double width = 1;
        int cap = 0;
        int join = 0;
        QTransform ctm;
    };

    void indexObjects()
    {
        // Only generation-0 objects at a line start are indexed, and a later object with the same
        // number replaces the offset. The offset kept is just past 'obj'.
        QRegularExpression object("(?:^|[\\r\\n])(\\d+) 0 obj");
        auto it = object.globalMatch(m_file);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            m_objects.insert(m.captured(1).toInt(), m.capturedEnd());
        }
    }

    QString objectText(int id) const
    {
        const int start = m_objects.value(id, -1);
        if (start < 0)
            return QString();
        // Without an 'endobj' the text runs to the end of the file; an unknown id gives an empty
        // string.
        const int end = m_file.indexOf("endobj", start);
        return m_file.mid(start, end < 0 ? -1 : end - start);
    }

    QByteArray streamData(int id) const
    {
        const int start = m_objects.value(id, -1);
        if (start < 0)
            return QByteArray();
        const int keyword = m_file.indexOf("stream", start);
        if (keyword < 0)
            return QByteArray();
        const QString dict = m_file.mid(start, keyword - start);
        const QRegularExpressionMatch lengthMatch =
                QRegularExpression("/Length (\\d+)( 0 R)?").match(dict);
        if (!lengthMatch.hasMatch())
            return QByteArray();
        int length = lengthMatch.captured(1).toInt();
        // An indirect length such as '/Length 7 0 R' is read from the text of object 7.
        if (!lengthMatch.captured(2).isEmpty())
            length = objectText(length).trimmed().toInt();
        // This steps past the six letters of 'stream' and then one line end: CR LF, a lone LF or a
        // lone CR.
        int data = keyword + 6;
        if (m_file.mid(data, 2) == "\r\n")
            data += 2;
        else if (m_file.at(data) == '\n' || m_file.at(data) == '\r')
            data += 1;
        const QByteArray raw = m_file.mid(data, length).toLatin1();
        // Only Flate streams are decoded; a stream with any other filter comes back as stored.
        if (!dict.contains("/FlateDecode"))
            return raw;
        // qUncompress wants the expected size in front; it grows as needed.
        QByteArray prefixed;
        // The guess is eight times the compressed size plus 1024, so 1000 bytes give 9024.
        const quint32 guess = quint32(raw.size()) * 8 + 1024;
        // qUncompress takes the size big-endian, most significant byte first. Data it cannot
        // inflate gives an empty array, which makes load fail for the content.
        prefixed.append(char(guess >> 24)).append(char(guess >> 16));
        prefixed.append(char(guess >> 8)).append(char(guess));
        prefixed.append(raw);
        return qUncompress(prefixed);
    }

    void readFonts()
    {
        // Each /Font dictionary in the file is read up to its first '>>', and every '/Name N 0 R'
        // entry in it names a font object.
        QRegularExpression fontDict("/Font\\s*<<(.*?)>>",
                                    QRegularExpression::DotMatchesEverythingOption);
        QRegularExpression entry("/(\\S+) (\\d+) 0 R");
        auto dicts = fontDict.globalMatch(m_file);
        while (dicts.hasNext()) {
            auto entries = entry.globalMatch(dicts.next().captured(1));
            while (entries.hasNext()) {
                const QRegularExpressionMatch e = entries.next();
                const QRegularExpressionMatch toUnicode =
                        QRegularExpression("/ToUnicode (\\d+) 0 R")
                                .match(objectText(e.captured(2).toInt()));
                // Only fonts with a ToUnicode stream get a map; text in any other font decodes to
                // null characters.
                if (toUnicode.hasMatch())
                    m_fonts.insert(e.captured(1),
                                   readCMap(latin1(streamData(toUnicode.captured(1).toInt()))));
            }
        }
    }

    // Three line forms are handled: bfchar '<src> <dst>', bfrange '<lo> <hi> <dst>' with
    // consecutive targets, and bfrange with an array of targets. For example, '<0003> <0005>
    // <0041>' maps 3, 4 and 5 to 0x41, 0x42 and 0x43.
    static QHash<uint, QChar> readCMap(const QString &cmap)
    {
        QHash<uint, QChar> map;
        QRegularExpression hex("<([0-9A-Fa-f]+)>");
        QRegularExpression block("begin(bfchar|bfrange)(.*?)end\\1",
                                 QRegularExpression::DotMatchesEverythingOption);
        auto blocks = block.globalMatch(cmap);
        while (blocks.hasNext()) {
            const QRegularExpressionMatch b = blocks.next();
            const bool range = b.captured(1) == "bfrange";
            for (const QString &line : b.captured(2).split('\n', Qt::SkipEmptyParts)) {
                QVector<uint> values;
                auto codes = hex.globalMatch(line);
                while (codes.hasNext())
                    values.append(codes.next().captured(1).toUInt(nullptr, 16));
                if (!range && values.size() == 2) {
                    map.insert(values[0], QChar(values[1]));
                } else if (range && line.contains('[') && values.size() >= 2) {
                    for (uint code = values[0]; code <= values[1]; ++code) {
                        // Array targets follow lo and hi in values, so code lo takes values[2].
                        // For example, '<0001> <0002> [<0041> <0042>]' maps 1 to 0x41 and 2 to
                        // 0x42.
                        const int at = int(code - values[0]) + 2;
                        if (at < values.size())
                            map.insert(code, QChar(values[at]));
                    }
                } else if (range && values.size() == 3) {
                    for (uint code = values[0]; code <= values[1]; ++code)
                        map.insert(code, QChar(values[2] + code - values[0]));
                }
            }
        }
        return map;
    }

    static QString latin1(const QByteArray &bytes)
    {
        return QString::fromLatin1(bytes.constData(), bytes.size());
    }

    // Three or more operands are read as RGB from the first three, and one operand as gray; any
    // other count gives an invalid colour.
    static QColor color(const QVector<double> &operands)
    {
        if (operands.size() >= 3)
            return QColor::fromRgbF(operands[0], operands[1], operands[2]);
        if (operands.size() == 1)
            return QColor::fromRgbF(operands[0], operands[0], operands[0]);
        return QColor();
    }

    // Splits the content into numbers, operators, names, brackets and whole '<...>' or '(...)'
    // strings, each string ending at its first closing mark.
    QStringList tokens() const
    {
        QStringList result;
        const QString s = latin1(content);
        const QString delimiters = "[]<>()/";
        int i = 0;
        while (i < s.size()) {
            const QChar c = s.at(i);
            if (c.isSpace()) {
                ++i;
            } else if (c == '[' || c == ']') {
                result.append(QString(c));
                ++i;
            } else if (c == '<') {
                const int end = s.indexOf('>', i);
                result.append(s.mid(i, end - i + 1));
                i = end + 1;
            } else if (c == '(') {
                const int end = s.indexOf(')', i);
                result.append(s.mid(i, end - i + 1));
                i = end + 1;
            } else {
                int j = i + 1;
                // A name ends at the next space or delimiter, so '/F1/F2' gives two tokens.
                while (j < s.size() && !s.at(j).isSpace() && !delimiters.contains(s.at(j)))
                    ++j;
                result.append(s.mid(i, j - i));
                i = j;
            }
        }
        return result;
    }

    void run()
    {
        State state;
        QStack<State> saved;
        QVector<QPolygonF> subpaths;
        QVector<double> numbers;
        QStringList names;
        bool pageMatrixSeen = false;
        Text text;
        QTransform textMatrix;
        QPointF textOffset;
        bool textStarted = false;
        QString font;

        // Each subpath becomes its own Path, with the stroked entry before the filled one. Fills
        // carry width 0 and cap and join -1.
        const auto finishPath = [&](bool stroke, bool fill) {
            for (const QPolygonF &polygon : subpaths) {
                if (stroke)
                    addPath({ polygon, state.stroke, state.width, state.cap, state.join, false });
                if (fill)
                    addPath({ polygon, state.fill, 0, -1, -1, true });
            }
            subpaths.clear();
        };

        for (const QString &token : tokens()) {
            bool isNumber = false;
            // Any token that parses as a number becomes an operand. Operands and names gather
            // until the next operator, which clears them.
            const double value = token.toDouble(&isNumber);
            if (isNumber) {
                numbers.append(value);
                continue;
            }
            if (token.startsWith('/') || token.startsWith('<') || token.startsWith('(')
                || token == "[" || token == "]") {
                names.append(token);
                continue;
            }
            const QString &op = token;
            const auto n = [&](int i) { return numbers.value(i); };
            if (op == "q") {
                saved.push(state);
            } else if (op == "Q") {
                // An unbalanced Q leaves the state as it is.
                if (!saved.isEmpty())
                    state = saved.pop();
            } else if (op == "cm") {
                const QTransform m(n(0), n(1), n(2), n(3), n(4), n(5));
                // Only later cm operators enter ctm. They are premultiplied, so their matrix
                // applies before the current one, as PDF concatenates.
                if (pageMatrixSeen)
                    state.ctm = m * state.ctm;
                else
                    pageMatrix = m;
                pageMatrixSeen = true;
            } else if (op == "w") {
                state.width = n(0);
            } else if (op == "J") {
                state.cap = int(n(0));
            } else if (op == "j") {
                state.join = int(n(0));
            } else if (op == "SCN" || op == "RG" || op == "G") {
                state.stroke = color(numbers);
            } else if (op == "scn" || op == "rg" || op == "g") {
                state.fill = color(numbers);
            } else if (op == "m") {
                subpaths.append(QPolygonF() << state.ctm.map(QPointF(n(0), n(1))));
            } else if (op == "l" && !subpaths.isEmpty()) {
                subpaths.last() << state.ctm.map(QPointF(n(0), n(1)));
            } else if (op == "re") {
                // A rectangle becomes a closed five-point polygon, so it never counts as a line.
                subpaths.append(state.ctm.map(QPolygonF(QRectF(n(0), n(1), n(2), n(3)))));
            } else if (op == "S" || op == "s") {
                finishPath(true, false);
            } else if (op == "f" || op == "f*" || op == "F") {
                finishPath(false, true);
            } else if (op == "B" || op == "B*" || op == "b" || op == "b*") {
                finishPath(true, true);
            } else if (op == "n") {
                subpaths.clear();
            } else if (op == "BT") {
                text = Text();
                // The colour is the fill in force at BT; a fill set inside the text object is not
                // seen.
                text.color = state.fill;
                textMatrix = QTransform();
                textOffset = QPointF();
                textStarted = false;
            } else if (op == "Tf") {
                // This is the font's resource name without its slash, which Tj looks up in
                // m_fonts.
                font = names.value(0).mid(1);
                text.size = n(0);
            } else if (op == "Tm") {
                textMatrix = QTransform(n(0), n(1), n(2), n(3), n(4), n(5));
                textOffset = QPointF();
            } else if (op == "Td") {
                textOffset += QPointF(n(0), n(1));
                if (!textStarted) {
                    // Only the first Td of a text object fixes start, mapping through the text
                    // matrix first and then ctm.
                    text.start = state.ctm.map(textMatrix.map(textOffset));
                    textStarted = true;
                }
            } else if (op == "Tj") {
                // This strips the angle brackets and reads four hex digits per glyph code; a
                // shorter tail is dropped.
                const QString hex = names.value(0).mid(1, names.value(0).size() - 2);
                for (int i = 0; i + 4 <= hex.size(); i += 4) {
                    // An unknown font or code gives a null character.
                    QChar c = m_fonts.value(font).value(hex.mid(i, 4).toUInt(nullptr, 16));
                    // The fonts map tab and blank to one glyph, and Qt names the tab.
                    if (c == '\t')
                        c = ' ';
                    text.text.append(c);
                }
            } else if (op == "ET") {
                // Each BT...ET block becomes one Text, even when it holds no Tj.
                order.append({ Item::TextItem, texts.size() });
                texts.append(text);
            } else if (op == "Do") {
                order.append({ Item::ImageItem, images.size() });
                const QString name = names.value(0).mid(1);
                // Do paints into the unit square of the current matrix, so the mapped unit square
                // is the image's place on the device.
                images.append({ name, state.ctm.mapRect(QRectF(0, 0, 1, 1)), imageSize(name) });
            }
            // Any operator not handled above only loses its operands.
            numbers.clear();
            names.clear();
        }
    }

    QSize imageSize(const QString &name) const
    {
        // This takes the first '/name N 0 R' reference anywhere in the file and reads /Width and
        // /Height from that object.
        const QRegularExpressionMatch ref =
                QRegularExpression("/" + QRegularExpression::escape(name) + " (\\d+) 0 R")
                        .match(m_file);
        if (!ref.hasMatch())
            return QSize();
        const QString dict = objectText(ref.captured(1).toInt());
        const QRegularExpressionMatch width = QRegularExpression("/Width (\\d+)").match(dict);
        const QRegularExpressionMatch height = QRegularExpression("/Height (\\d+)").match(dict);
        if (!width.hasMatch() || !height.hasMatch())
            return QSize();
        return QSize(width.captured(1).toInt(), height.captured(1).toInt());
    }

    void addPath(const Path &path)
    {
        order.append({ Item::PathItem, paths.size() });
        paths.append(path);
    }

    QString m_file;
    QHash<int, int> m_objects;
    QHash<QString, QHash<uint, QChar>> m_fonts;
};

#endif // PDFPAGE_H
