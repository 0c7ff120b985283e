// The .docx parts' XML writer gives exactly QXmlStreamWriter's bytes (which
// the documents were written with before) over random element trees with
// every character that needs escaping or is dropped.
#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include <iterator>
#include <random>

#include "word/XmlText.h"

namespace {

TEST(XmlText, SameBytesAsQXmlStreamWriter) {
    std::mt19937 rng(5);
    // Characters the writer escapes, drops or encodes in 1 to 4 bytes; 0 stands
    // for a surrogate pair (a text never holds a lone surrogate: XmlSafe drops it).
    const char16_t pool[] = {u'a', u'<', u'>', u'&', u'"', u'\'', u'\t', u'\n', u'\r', 0x01, 0x0B, 0x0C,
                             0x1F, u'č', 0x2060, 0xFFFE, 0xFFFF, 0xFFFD, 0, 0x7F, 0x80, 0x7FF, 0x800, u' '};
    const auto text = [&] {
        QString s;
        for (int i = static_cast<int>(rng() % 12); i > 0; --i) {
            const char16_t c = pool[rng() % std::size(pool)];
            if (c == 0) {
                s += QChar(0xD83D);
                s += QChar(0xDE00);
            } else {
                s += QChar(c);
            }
        }
        return s;
    };
    for (int round = 0; round < 3000; ++round) {
        QString expected;
        QXmlStreamWriter q(&expected);
        q.writeStartDocument(QStringLiteral("1.0"), true);
        TXmlText t;
        int depth = 0;
        bool inStart = false;
        for (int op = 0; op < 30; ++op) {
            const std::string name = "w:e" + std::to_string(rng() % 3);
            switch (rng() % 5) {
            case 0:
                q.writeStartElement(QString::fromStdString(name));
                t.Start(name);
                ++depth;
                inStart = true;
                break;
            case 1:
                q.writeEmptyElement(QString::fromStdString(name));
                t.Empty(name);
                inStart = true;
                break;
            case 2:
                if (inStart) { // attributes only right after their element, as the writer uses them
                    const QString v = text();
                    q.writeAttribute(QStringLiteral("w:val"), v);
                    t.Attr("w:val", v);
                }
                break;
            case 3: {
                const QString v = text();
                q.writeCharacters(v);
                t.Text(v);
                inStart = false;
                break;
            }
            default:
                if (depth > 0) {
                    q.writeEndElement();
                    t.End();
                    --depth;
                    inStart = false;
                }
            }
        }
        q.writeEndDocument();
        ASSERT_EQ(t.Finish(), expected.toStdString()) << "round " << round;
    }
}

} // namespace
