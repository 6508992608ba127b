/*
 * Builds an XML element tree in memory and writes it at the end through QXmlStreamWriter, keeping
 * only characters XML 1.0 accepts in texts, attribute values and comments. Each node holds a name,
 * trimmed text, attributes, a comment and children in a std::list, so a reference returned by add
 * stays valid as siblings are added. Emptiness rises through the tree: write skips a node whose
 * text is empty and whose children are all empty, and missingElement names the first required node
 * that would be skipped that way.
 */
#include "exchange/einvoice/xmlnode.h"

#include <QXmlStreamWriter>

namespace keft {

namespace {

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString xmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    // Going through UCS-4 keeps a surrogate pair together, so a character above U+FFFF is tested
    // and appended whole.
    for (const char32_t c : text.toUcs4())
        if (isXmlCharacter(c))
            clean += QString::fromUcs4(&c, 1);
    return clean;
}

XmlNode::XmlNode(QString name, QString text)
    : m_name(std::move(name)),
      m_text(xmlText(text).trimmed())
{
}

XmlNode &XmlNode::add(const QString &name, const QString &text)
{
    return m_children.emplace_back(name, text);
}

XmlNode &XmlNode::attribute(const QString &name, const QString &value)
{
    m_attributes.append({name, xmlText(value)});
    return *this;
}

XmlNode &XmlNode::comment(const QString &text)
{
    m_comment = xmlText(text);
    return *this;
}

XmlNode &XmlNode::addOptional(const QString &name, const QString &text)
{
    XmlNode &node = add(name, text);
    node.m_required = false;
    return node;
}

QString XmlNode::missingElement() const
{
    // An empty optional group hides its required children. Example: optional empty "cac:P" with
    // required empty "cbc:N" gives "", while a required "cac:A" holding required empty "cbc:B"
    // gives "cac:A/cbc:B".
    if (isEmpty() && !m_required)
        return {};
    // An empty required group is named by the value it misses.
    for (const XmlNode &child : m_children) {
        const QString missing = child.missingElement();
        if (!missing.isEmpty())
            return m_name + u'/' + missing;
    }
    return isEmpty() ? m_name : QString();
}

bool XmlNode::isEmpty() const
{
    return m_text.isEmpty() && std::all_of(m_children.begin(), m_children.end(), [](const XmlNode &child) {
               return child.isEmpty();
           });
}

void XmlNode::write(QXmlStreamWriter &writer) const
{
    // Attributes and a comment alone do not make a node non-empty; such an element is not written
    // at all.
    if (isEmpty())
        return;
    writer.writeStartElement(m_name);
    for (const auto &[name, value] : m_attributes)
        writer.writeAttribute(name, value);
    if (!m_comment.isEmpty())
        writer.writeComment(m_comment);
    if (!m_text.isEmpty())
        writer.writeCharacters(m_text);
    for (const XmlNode &child : m_children)
        child.write(writer);
    writer.writeEndElement();
}

} // namespace keft
