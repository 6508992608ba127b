#pragma once

#include <QPushButton>

namespace keft {

class Desktop;

// A web link looking like one: a coloured, underlined title without a bezel and a pointing hand under the mouse.
// Clicking opens the address held in its tool tip through the desktop; a tool tip that is no address opens
// nothing.
class LinkButton : public QPushButton
{
    Q_OBJECT
public:
    LinkButton(const QColor &color, Desktop &desktop, const QString &text = {}, QWidget *parent = nullptr);

    void openURLInBrowser();

private:
    Desktop &m_desktop;
};

class ZKLinkButton : public LinkButton
{
    Q_OBJECT
public:
    ZKLinkButton(Desktop &desktop, const QString &text = {}, QWidget *parent = nullptr);
};

class ZKRedLinkButton : public LinkButton
{
    Q_OBJECT
public:
    ZKRedLinkButton(Desktop &desktop, const QString &text = {}, QWidget *parent = nullptr);
};

// A plain button with a red title, for the one choice that destroys something.
class ZKRedNormalButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZKRedNormalButton(const QString &text = {}, QWidget *parent = nullptr);
};

// A plain button whose title and tool tip go through the string table once it is shown (a container does that
// for the buttons it holds).
class ZKButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZKButton(const QString &text = {}, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace keft
