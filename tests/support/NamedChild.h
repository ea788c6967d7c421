#pragma once
// A widget test's control by object name. A missing control fails the test
// and ends it with an exception, so the test stops with a named failure
// instead of dereferencing a null pointer.
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

template <class W> W* FindNamed(const QObject* AParent, const char* AName) {
    W* widget = AParent ? AParent->findChild<W*>(QLatin1String(AName)) : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no control named " << AName;
        throw std::runtime_error(std::string("no control named ") + AName);
    }
    return widget;
}
