#include "formcompiler/Xml.h"

#include "age/Utf8.h"
#include "formcompiler/LineError.h"

#include <charconv>

namespace {

using namespace std::string_literals;

bool IsSpace(char Character)
{
    return Character == ' ' || Character == '\t' || Character == '\r' || Character == '\n';
}

// Names of ASCII letters, digits and the punctuation XML allows in them;
// bytes beyond ASCII, a name's letters in UTF-8, are taken as they are.
bool IsNameCharacter(char Character)
{
    const auto Byte = static_cast<unsigned char>(Character);
    return Byte >= 0x80 || (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || (Byte >= '0' && Byte <= '9')
        || Byte == '_' || Byte == ':' || Byte == '-' || Byte == '.';
}

class TXmlReader {
public:
    explicit TXmlReader(std::string_view Document)
        : m_document(Document)
    {
    }

    TXmlElement Read()
    {
        SkipMisc();
        if (!Next("<") || AtEnd() || !IsNameCharacter(Peek()))
            Fail("no element");
        TXmlElement Root = ReadElement();
        SkipMisc();
        if (!AtEnd())
            Fail("content after the document's element");
        return Root;
    }

private:
    // After the '<' of a start tag.
    TXmlElement ReadElement()
    {
        TXmlElement Element;
        Element.Line = m_line;
        Element.Name = ReadName();
        for (;;) {
            const bool Spaced = SkipSpace();
            if (Next("/>"))
                return Element;
            if (Next(">"))
                break;
            if (!Spaced)
                Fail("a malformed tag");
            std::string Name = ReadName();
            SkipSpace();
            Expect("=");
            SkipSpace();
            Element.Attributes.emplace_back(std::move(Name), ReadQuoted());
        }
        for (;;) {
            if (AtEnd())
                Fail("the document ends inside "s + Element.Name);
            if (Next("</")) {
                if (ReadName() != Element.Name)
                    Fail("the end tag does not match "s + Element.Name);
                SkipSpace();
                Expect(">");
                return Element;
            }
            if (Next("<!--")) {
                SkipPast("-->");
            } else if (Next("<?")) {
                SkipPast("?>");
            } else if (Next("<![CDATA[") || Next("<!")) {
                Fail("a declaration or CDATA section, which a description has no use for");
            } else if (Next("<")) {
                Element.Children.push_back(ReadElement());
            } else if (Peek() == '&') {
                ReadReference(Element.Text);
            } else {
                Element.Text += Take();
            }
        }
    }

    std::string ReadName()
    {
        std::string Name;
        while (!AtEnd() && IsNameCharacter(Peek()))
            Name += Take();
        if (Name.empty())
            Fail("a name is missing");
        return Name;
    }

    std::string ReadQuoted()
    {
        if (AtEnd() || (Peek() != '"' && Peek() != '\''))
            Fail("an attribute value without quotes");
        const char Quote = Take();
        std::string Value;
        for (;;) {
            if (AtEnd())
                Fail("the document ends inside an attribute value");
            if (Peek() == Quote) {
                Take();
                return Value;
            }
            if (Peek() == '<')
                Fail("'<' in an attribute value");
            if (Peek() == '&')
                ReadReference(Value);
            else
                Value += Take();
        }
    }

    // "&amp;", "&#13;", "&#x15F;" and the like, into Text.
    void ReadReference(std::string &Text)
    {
        Take();
        const size_t End = m_document.find(';', m_at);
        if (End == std::string_view::npos || End - m_at > 10)
            Fail("an unfinished reference");
        const std::string_view Name = m_document.substr(m_at, End - m_at);
        m_at = End + 1;
        constexpr std::pair<std::string_view, char> Entities[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto &[Entity, Character] : Entities) {
            if (Name == Entity) {
                Text += Character;
                return;
            }
        }
        if (Name.size() < 2 || Name[0] != '#')
            Fail("an unknown entity &"s + std::string(Name) + ";");
        const bool Hexadecimal = Name[1] == 'x';
        const std::string_view Digits = Name.substr(Hexadecimal ? 2 : 1);
        unsigned long Code = 0;
        const auto [Stop, Error] =
            std::from_chars(Digits.data(), Digits.data() + Digits.size(), Code, Hexadecimal ? 16 : 10);
        if (Digits.empty() || Error != std::errc() || Stop != Digits.data() + Digits.size() || Code == 0
            || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
            Fail("a bad character reference &"s + std::string(Name) + ";");
        AppendUtf8(Text, static_cast<char32_t>(Code));
    }

    // Space, the XML declaration, comments and processing instructions
    // around the document's element.
    void SkipMisc()
    {
        for (;;) {
            SkipSpace();
            if (Next("<?"))
                SkipPast("?>");
            else if (Next("<!--"))
                SkipPast("-->");
            else if (Next("<!"))
                Fail("a declaration, which a description has no use for");
            else
                return;
        }
    }

    bool SkipSpace()
    {
        const size_t Start = m_at;
        while (!AtEnd() && IsSpace(Peek()))
            Take();
        return m_at > Start;
    }

    void SkipPast(std::string_view End)
    {
        while (!Next(End)) {
            if (AtEnd())
                Fail("the document ends inside a comment or instruction");
            Take();
        }
    }

    void Expect(std::string_view Text)
    {
        if (!Next(Text))
            Fail("'"s + std::string(Text) + "' is missing");
    }

    bool Next(std::string_view Text)
    {
        if (m_document.substr(m_at, Text.size()) != Text)
            return false;
        for (size_t Count = 0; Count < Text.size(); ++Count)
            Take();
        return true;
    }

    bool AtEnd() const { return m_at >= m_document.size(); }
    char Peek() const { return m_document[m_at]; }
    char Take()
    {
        const char Character = m_document[m_at++];
        if (Character == '\n')
            ++m_line;
        return Character;
    }

    [[noreturn]] void Fail(const std::string &Why) const { FailAtLine(m_line, Why); }

    std::string_view m_document;
    size_t m_at = 0;
    long m_line = 1;
};

} // namespace

std::string TXmlElement::Attribute(std::string_view AttributeName) const
{
    for (const auto &[Name, Value] : Attributes)
        if (Name == AttributeName)
            return Value;
    return {};
}

TXmlElement ReadXml(std::string_view Document)
{
    // A byte order mark, as editors on Windows write one, is no character
    // of the document.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (Document.starts_with(ByteOrderMark))
        Document.remove_prefix(ByteOrderMark.size());
    // End-of-line handling: CR LF and a lone CR read as LF before anything
    // else, so that texts and line numbers do not depend on the line ends
    // the file was checked out with. The document is UTF-8 throughout: one
    // saved in another encoding, code page 1254 say, is refused here rather
    // than shown garbled.
    std::string Lines;
    Lines.reserve(Document.size());
    long Line = 1;
    for (size_t At = 0; At < Document.size();) {
        if (Document[At] == '\r') {
            Lines += '\n';
            ++Line;
            At += Document.substr(At, 2) == "\r\n" ? 2 : 1;
            continue;
        }
        const TUtf8Character Character = Utf8CharacterAt(Document, At);
        if (!Character.WellFormed)
            FailAtLine(Line, "text that is not UTF-8");
        if (Document[At] == '\n')
            ++Line;
        Lines.append(Document.substr(At, Character.Length));
        At += Character.Length;
    }
    return TXmlReader(Lines).Read();
}
