#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <list>

class QXmlStreamWriter;

namespace keft {

// The text without the characters that XML 1.0 cannot carry (most control characters, unpaired surrogates).
QString xmlText(const QString &text);

// An element tree built first and written at the end, so that an element without a value, and a group left
// without any such element, is never written: validators reject empty elements.
class XmlNode
{
public:
    explicit XmlNode(QString name, QString text = {});

    // Adds a child element and returns it (references stay valid as more children are added).
    XmlNode &add(const QString &name, const QString &text = {});
    XmlNode &attribute(const QString &name, const QString &value);
    // A comment written as the element's first child.
    XmlNode &comment(const QString &text);

    bool isEmpty() const;
    // Writes the element unless it is empty. Characters that XML 1.0 cannot carry are left out of texts.
    void write(QXmlStreamWriter &writer) const;

private:
    QString m_name;
    QString m_text;
    QString m_comment;
    QList<QPair<QString, QString>> m_attributes;
    std::list<XmlNode> m_children;
};

} // namespace keft
