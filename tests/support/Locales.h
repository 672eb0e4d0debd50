// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <clocale>
#include <string>

// The locale of a Greek desktop, as LANG and LC_ALL name it. scripts/setup.sh
// generates it.
inline constexpr const char* greekLocaleName = "el_GR.UTF-8";

// The C library's locale set to another for the object's lifetime, then put
// back. installed() is false when the system lacks that locale.
class ScopedCLocale {
public:
    explicit ScopedCLocale(const char* name)
        : previous_(std::setlocale(LC_ALL, nullptr)), installed_(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~ScopedCLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

    bool installed() const { return installed_; }

private:
    std::string previous_;
    bool installed_;
};

// What the program finds on a desktop, for the object's lifetime: the C
// library's locale (which the application object sets from the environment)
// and the toolkit's locale. Both come back afterwards.
class Desktop {
public:
    Desktop(const QLocale& toolkit, const char* cLocale) : cLocale_(cLocale) { QLocale::setDefault(toolkit); }
    ~Desktop() { QLocale::setDefault(previous_); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool installed() const { return cLocale_.installed(); }

private:
    QLocale previous_;
    ScopedCLocale cLocale_;
};

// A Greek desktop: both locales Greek.
class GreekDesktop : public Desktop {
public:
    GreekDesktop() : Desktop(QLocale(QLocale::Greek, QLocale::Greece), greekLocaleName) {}
};

// A text written with decimal points, as the screens show it under the
// toolkit's locale: every point between two digits becomes that locale's
// decimal separator ("c2= 0.30" reads "c2= 0,30" on a Greek desktop).
inline QString localized(const QString& text)
{
    static const QRegularExpression pointBetweenDigits(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return QString(text).replace(pointBetweenDigits, QLocale().decimalPoint());
}

// Whether the locale that LANG and LC_ALL name is installed. The application
// object sets the C library's locale from them as the program starts; a
// locale that is missing leaves "C" in place, and a run meant for that
// desktop would then prove nothing.
inline bool environmentLocaleInstalled()
{
    return std::setlocale(LC_ALL, "") != nullptr;
}
