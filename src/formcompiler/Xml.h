// The little XML a form description is written in, read whole into a tree:
// elements with their attributes, the text directly inside each, and the line
// each starts on. Line ends read as line feeds, whatever the file has, and a
// byte order mark is skipped, as are the XML declaration, comments and
// processing instructions; a document type, CDATA sections and entities other
// than XML's five and character references are rejected.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TXmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    // The character data directly inside, its references resolved, in
    // UTF-8.
    std::string Text;
    std::vector<TXmlElement> Children;
    long Line = 0;

    // The value of the attribute Name, empty where there is none.
    std::string Attribute(std::string_view AttributeName) const;
};

// The root element of Document, which is UTF-8. Throws std::runtime_error
// naming the line for a document that is not well-formed or not UTF-8.
TXmlElement ReadXml(std::string_view Document);
