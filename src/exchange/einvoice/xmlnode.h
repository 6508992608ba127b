#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <list>

class QXmlStreamWriter;

namespace keft {

// The text without the characters that XML 1.0 cannot carry (most control characters, unpaired surrogates).
QString xmlText(const QString &text);

// An element tree built first and written at the end. Validators reject empty elements, so an optional element
// without a value, and a group left without any value, is left out; a required element without a value is not
// left out silently but makes the tree incomplete (see missingElement).
class XmlNode
{
public:
    explicit XmlNode(QString name, QString text = {});

    // Adds a required child element and returns it (references stay valid as more children are added).
    XmlNode &add(const QString &name, const QString &text = {});
    // Adds a child element that is left out when it has no value.
    XmlNode &addOptional(const QString &name, const QString &text = {});
    XmlNode &attribute(const QString &name, const QString &value);
    // A comment written as the element's first child.
    XmlNode &comment(const QString &text);

    bool isEmpty() const;
    // The path ("cac:A/cbc:B") of the first required element that has no value, below an element that is written,
    // or "" when the tree is complete.
    QString missingElement() const;
    // Writes the element unless it is empty. Characters that XML 1.0 cannot carry are left out of texts.
    void write(QXmlStreamWriter &writer) const;

private:
    QString m_name;
    bool m_required = true;
    QString m_text;
    QString m_comment;
    QList<QPair<QString, QString>> m_attributes;
    std::list<XmlNode> m_children;
};

} // namespace keft
