// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Language.h"

#include "core/Setting.h"
#include "ui/Wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace ui {

namespace {

// The object name that marks the one translator this code installs, so that installedCatalogue can
// find it among the application's children and chooseLanguage replaces only that translator and no
// other.
const QString catalogueName = QStringLiteral("kymataCatalogue");
// A dynamic property set on the installed translator that holds its language code; currentLanguage
// reads it back.
const char* const codeProperty = "languageCode";
const QString languageKey = QStringLiteral("language/code");

// Where catalogues are looked for: the folder the package installs them in,
// beside the program's own, then the copies compiled into the program.
QStringList catalogueFolders()
{
    QStringList folders;
    // Without an application object there is no program folder to start from, so only the
    // compiled-in copies are searched.
    if (QCoreApplication::instance() != nullptr) {
        folders.append(QDir(QCoreApplication::applicationDirPath())
                           .absoluteFilePath(QStringLiteral("../share/kymata/translations")));
    }
    folders.append(QStringLiteral(":/i18n"));
    return folders;
}

// The first folder in catalogueFolders' order that holds kymata_<code>.qm wins, so an installed
// file comes before the compiled-in copy. Returns an empty string when no folder has the file, and
// QTranslator::load then fails.
QString cataloguePath(const QString& code)
{
    const QString file = QStringLiteral("kymata_%1.qm").arg(code);
    for (const QString& folder : catalogueFolders()) {
        const QString path = QDir(folder).filePath(file);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

// Looks only at direct children of the application for the translator that chooseLanguage named.
// Returns nullptr when there is no application or no such child, which currentLanguage reads as
// the source language.
QTranslator* installedCatalogue()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<QTranslator*>(catalogueName, Qt::FindDirectChildrenOnly)
                                  : nullptr;
}

class LanguageFollower : public QObject {
public:
    // Parenting to the widget deletes the follower with it. The first call words the texts at
    // once, before any language change.
    LanguageFollower(QWidget& widget, std::function<void()> retranslate)
        : QObject(&widget), retranslate_(std::move(retranslate))
    {
        widget.installEventFilter(this);
        retranslate_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            retranslate_();
        }
        // The base filter returns false, so the LanguageChange still reaches the widget and it
        // words its own texts too.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> retranslate_;
};

} // namespace

QStringList availableLanguages()
{
    // Captures codes such as "en" or "pt_BR" from the file name; a file of any other shape, such
    // as kymata_EN.qm, is skipped.
    static const QRegularExpression catalogueFile(QStringLiteral("^kymata_([a-z]{2,3}(_[A-Z]{2})?)\\.qm$"));
    // Greek comes first, then codes in folder order, sorted by file name within each folder. A
    // code found in both folders is listed once.
    QStringList codes{sourceLanguage};
    for (const QString& folder : catalogueFolders()) {
        for (const QString& file : QDir(folder).entryList({QStringLiteral("kymata_*.qm")}, QDir::Files, QDir::Name)) {
            const auto match = catalogueFile.match(file);
            if (match.hasMatch() && !codes.contains(match.captured(1))) {
                codes.append(match.captured(1));
            }
        }
    }
    return codes;
}

QString languageName(const QString& code)
{
    //: The name of the catalogue's language as its speakers write it, for
    //: the language menu: "English" in the English catalogue.
    constexpr kymata::SourceText ownName{KYMATA_TR("ui::Language", "Ελληνικά")};
    QTranslator catalogue;
    // For Greek, or for a code whose catalogue will not load, the Greek source text itself is
    // returned. Otherwise that same source is looked up in the language's catalogue, and an
    // untranslated entry falls back to the bare code.
    if (code == sourceLanguage || !catalogue.load(cataloguePath(code))) {
        return QString::fromUtf8(ownName.greek);
    }
    const QString name = catalogue.translate(ownName.context, ownName.greek);
    return name.isEmpty() ? code : name;
}

bool chooseLanguage(const QString& code)
{
    // The new catalogue is loaded before the old one is removed, so a failed load returns false
    // and leaves the current language as it was.
    auto catalogue = std::make_unique<QTranslator>();
    if (code != sourceLanguage && !catalogue->load(cataloguePath(code))) {
        return false;
    }
    // The previous translator is removed and deleted first. For Greek nothing new is installed, so
    // the untranslated Greek source texts show, and the unused unique_ptr frees its translator.
    if (QTranslator* previous = installedCatalogue()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (code != sourceLanguage) {
        catalogue->setObjectName(catalogueName);
        catalogue->setProperty(codeProperty, code);
        // Parenting to the application lets installedCatalogue find the translator; release then
        // hands ownership to that parent.
        catalogue->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(catalogue.release());
    }
    return true;
}

QString currentLanguage()
{
    const QTranslator* catalogue = installedCatalogue();
    return catalogue != nullptr ? catalogue->property(codeProperty).toString() : sourceLanguage;
}

QString LanguageMemory::language() const
{
    const QString remembered = settings_.value(languageKey).toString();
    // An empty value, or a code whose catalogue is no longer found, falls back to Greek.
    return availableLanguages().contains(remembered) ? remembered : sourceLanguage;
}

void LanguageMemory::remember(const QString& code)
{
    settings_.setValue(languageKey, code);
}

kymata::Translate spokenWords()
{
    // Each call goes through ui::text, so the words follow whichever catalogue is installed when
    // they are asked for, not when this function ran.
    return kymata::Translate(
        [](const char* context, const char* text, int count) { return ui::text(context, text, count).toStdString(); });
}

kymata::Translate catalogueWords(const QString& code)
{
    // Shared ownership keeps the translator alive for as long as any copy of the returned
    // Translate exists.
    auto catalogue = std::make_shared<QTranslator>();
    if (code == sourceLanguage || !catalogue->load(cataloguePath(code))) {
        return {};
    }
    return kymata::Translate([catalogue](const char* context, const char* text, int count) {
        // An untranslated entry falls back to the source text. %n is filled in here, because
        // QTranslator::translate leaves it as it is: count 3 with "%n rows" gives "3 rows". A
        // negative count leaves %n untouched.
        QString worded = catalogue->translate(context, text, nullptr, count);
        if (worded.isEmpty()) {
            worded = QString::fromUtf8(text);
        }
        if (count >= 0) {
            worded.replace(QStringLiteral("%n"), QString::number(count));
        }
        return worded.toStdString();
    });
}

QObject& followLanguage(QWidget& widget, std::function<void()> retranslate)
{
    // The widget owns the follower through its parent. The reference is returned so that the
    // caller can delete it to stop following.
    return *new LanguageFollower(widget, std::move(retranslate));
}

} // namespace ui
