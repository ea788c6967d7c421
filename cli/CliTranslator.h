#pragma once
// German texts for the messages and help headings of Qt's command-line parser,
// so lumivo-cli speaks German without Qt's translation files installed.
#include <QTranslator>

class TCliTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* AContext, const char* ASourceText, const char* ADisambiguation,
                      int AN) const override;
};

// Installs one TCliTranslator in the running QCoreApplication (once; nothing
// when there is no application object).
void InstallCliTranslator();
