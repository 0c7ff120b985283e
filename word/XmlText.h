// A small XML writer into UTF-8 for the .docx parts. It writes exactly what
// QXmlStreamWriter writes to a string without auto-formatting: the same
// declaration, escapes and empty-element shortcut, and a newline at the end,
// at a fraction of the cost (no UTF-16 buffer, no conversion of the whole
// part at the end).
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class TXmlText {
public:
    // Starts with <?xml version="1.0" standalone="yes"?>; a fragment (a piece
    // of a part written on its own) without it.
    explicit TXmlText(bool Fragment = false);
    // Closes every open element and ends with a newline.
    std::string Finish();
    // Moves what has been written so far into Into (replacing its content),
    // for a part handed on in pieces; those bytes are final.
    void TakeWritten(std::string& Into);
    std::size_t Size() const { return Out.size(); } // bytes written and not yet taken

    void Start(std::string_view Name);       // <Name ...>
    void Empty(std::string_view Name);       // <Name .../>
    void End();                              // </Name>, or "/>" when nothing was written inside
    void Attr(std::string_view Name, const QString& Value);
    void Attr(std::string_view Name, std::string_view Ascii); // a value of ASCII only
    void Text(const QString& S);
    void Text(std::u16string_view S); // the same for UTF-16 not held in a QString

private:
    void Open(std::string_view Name, bool IsEmpty);
    void FinishStart();
    // Escapes as QXmlStreamWriter does: < > & " always; tab, line feed and
    // carriage return as character references in attribute values; other
    // control characters, U+FFFE and U+FFFF dropped.
    void Escaped(std::u16string_view S, bool InAttribute);

    std::string Out;
    std::vector<std::string> Open_;
    bool InStart = false;
    bool InEmpty = false;
};
