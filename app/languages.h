#pragma once

#include <QLocale>
#include <QTranslator>

class QCoreApplication;
class QWidget;

// Korvel's catalogue for a language and Qt's own (the message boxes' buttons, the file dialog),
// installed together. English is the source language: it loads nothing, and so does a language
// Korvel has no catalogue for, so that no window mixes Qt's words of one language with Korvel's
// English.
class Languages
{
public:
    // Whether Korvel speaks the locale's language; if so both catalogues are installed.
    bool install(QCoreApplication &application, const QLocale &locale);
    void remove(QCoreApplication &application);

private:
    QTranslator m_korvel;
    QTranslator m_qt;
    bool m_installed = false;
};

// Qt mirrors what layouts place, not the fixed positions of a form's children: in a language
// written right to left each child moves to the mirror of its place, so the form reads from the
// right as it reads from the left in English.
void mirrorFixedLayout(QWidget *form);
