// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/LessonFile.h"

#include "ui/Wording.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace services {

namespace {

// Top-level keys of the file's object: lessonFileBytes writes them and readLessonBytes checks
// them.
const QString versionKey = QStringLiteral("version");
const QString screenKey = QStringLiteral("screen");
const QString settingsKey = QStringLiteral("settings");

// A value as a hand-editor of the file wrote it: numbers as numbers, texts
// in quotes.
QString shownValue(const QJsonValue& value)
{
    // A double is shown with up to 15 significant digits, so 0.1 reads "0.1" and not its full
    // binary expansion. A text is shown in «», arrays and objects are named in words, and anything
    // else reads "null".
    switch (value.type()) {
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return QStringLiteral("«%1»").arg(value.toString());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return ui::text(KYMATA_TR("services::LessonFile", "έναν πίνακα"));
    case QJsonValue::Object:
        return ui::text(KYMATA_TR("services::LessonFile", "ένα αντικείμενο"));
    default:
        return QStringLiteral("null");
    }
}

// Gives the number of steps per unit, so 2 decimals give 100.
double decimalScale(const DecimalRange& range)
{
    return std::pow(10.0, range.decimals);
}

// Checks one setting's value against its domain; sets `value` or `problem`.
class ValueCheck {
public:
    // Keeps references to the name and the value, so a check must not outlive them; readSettings
    // keeps both alive across the check.
    ValueCheck(const QString& name, const QJsonValue& json) : name_(name), json_(json) {}

    std::optional<SettingValue> operator()(const WholeRange& range)
    {
        const double number = json_.toDouble();
        if (!json_.isDouble() || number != std::floor(number)) {
            return notA(ui::text(KYMATA_TR("services::LessonFile", "ακέραιος αριθμός")));
        }
        // Both bounds are inclusive.
        if (number < range.minimum || number > range.maximum) {
            return outOfRange(ui::text(KYMATA_TR("services::LessonFile", "οι ακέραιοι από %1 έως %2"))
                                  .arg(range.minimum)
                                  .arg(range.maximum));
        }
        return static_cast<int>(number);
    }

    // Bounds are compared in whole steps of 1/scale rather than as doubles. With 1 decimal and
    // minimum 0.1, a file value of 0.1 gives 1 step on both sides and passes, whatever its binary
    // error.
    std::optional<SettingValue> operator()(const DecimalRange& range)
    {
        if (!json_.isDouble()) {
            return notA(ui::text(KYMATA_TR("services::LessonFile", "αριθμός")));
        }
        const double scale = decimalScale(range);
        const double scaled = json_.toDouble() * scale;
        const auto steps = [scale](double value) { return std::llround(value * scale); };
        const QString allowed =
            ui::text(KYMATA_TR("services::LessonFile", "οι αριθμοί από %1 έως %2 με έως %3 δεκαδικά"))
                .arg(QString::number(range.minimum, 'f', range.decimals),
                     QString::number(range.maximum, 'f', range.decimals))
                .arg(range.decimals);
        // The magnitude test comes first, and `||` stops there for a huge value. llround is thus
        // never given a scaled file value beyond the int range.
        if (std::abs(scaled) > static_cast<double>(std::numeric_limits<int>::max())
            || steps(json_.toDouble()) < steps(range.minimum) || steps(json_.toDouble()) > steps(range.maximum)) {
            return outOfRange(allowed);
        }
        // The 1e-6 tolerance absorbs binary error only. With 2 decimals, 1.23 scales to about
        // 123.0 and passes, while 1.234 scales to 123.4 and is refused.
        if (std::abs(scaled - std::round(scaled)) > 1e-6) {
            problem_ = ui::text(KYMATA_TR("services::LessonFile",
                                          "Η ρύθμιση «%1» έχει την τιμή %2, με περισσότερα δεκαδικά απ' όσα δέχεται: "
                                          "επιτρέπονται %3."))
                           .arg(name_, shownValue(json_), allowed);
            return std::nullopt;
        }
        // The value is returned snapped to its step: 1.23 comes back as 123 / 100.
        return static_cast<double>(steps(json_.toDouble())) / scale;
    }

    // The value must be a text equal to one of the choice's names. The problem lists every allowed
    // name in «», joined by commas.
    std::optional<SettingValue> operator()(const Choice& choice)
    {
        if (!json_.isString() || !choice.names.contains(json_.toString())) {
            QStringList quoted;
            for (const QString& name : choice.names) {
                quoted.append(QStringLiteral("«%1»").arg(name));
            }
            problem_ = ui::text(KYMATA_TR("services::LessonFile",
                                          "Η ρύθμιση «%1» έχει την τιμή %2· επιτρέπονται μόνο οι τιμές %3."))
                           .arg(name_, shownValue(json_), quoted.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        return json_.toString();
    }

    // Empty until an operator returns no value; readSettings reads it only then.
    const QString& problem() const { return problem_; }

private:
    // For a value of the wrong JSON kind; `kind` is the expected kind's wording.
    std::optional<SettingValue> notA(const QString& kind)
    {
        problem_ = ui::text(KYMATA_TR("services::LessonFile", "Η ρύθμιση «%1» έχει την τιμή %2, που δεν είναι %3."))
                       .arg(name_, shownValue(json_), kind);
        return std::nullopt;
    }

    std::optional<SettingValue> outOfRange(const QString& allowed)
    {
        problem_ = ui::text(KYMATA_TR("services::LessonFile",
                                      "Η ρύθμιση «%1» έχει την τιμή %2, εκτός ορίων: επιτρέπονται %3."))
                       .arg(name_, shownValue(json_), allowed);
        return std::nullopt;
    }

    // Both references point at the caller's objects; only the problem is owned.
    const QString& name_;
    const QJsonValue& json_;
    QString problem_;
};

// A reading with no content and only the problem.
LessonFileReading failure(const QString& problem)
{
    return {std::nullopt, problem};
}

QString missingKey(const QString& key)
{
    return ui::text(KYMATA_TR("services::LessonFile", "Λείπει το κλειδί «%1».")).arg(key);
}

// The version a file names, or the problem with it.
std::optional<QString> versionProblem(const QJsonObject& object)
{
    // Returns no value when the version is acceptable, and the problem's text when it is not.
    if (!object.contains(versionKey)) {
        return missingKey(versionKey);
    }
    const QJsonValue version = object.value(versionKey);
    const double number = version.toDouble();
    // 1.5, 0 and "1" all land here: the version must be a JSON number, whole, and at least 1.
    if (!version.isDouble() || number != std::floor(number) || number < 1) {
        return ui::text(KYMATA_TR("services::LessonFile",
                                  "Το κλειδί «%1» έχει την τιμή %2, ενώ πρέπει να είναι ακέραιος από 1 και πάνω."))
            .arg(versionKey, shownValue(version));
    }
    // Older versions pass; any number above lessonFormatVersion is refused with both numbers
    // shown.
    if (number > lessonFormatVersion) {
        return ui::text(KYMATA_TR("services::LessonFile",
                                  "Το αρχείο είναι μορφής %1, γραμμένο από νεότερη έκδοση του προγράμματος· αυτή η "
                                  "έκδοση διαβάζει μόνο μέχρι τη μορφή %2."))
            .arg(shownValue(version))
            .arg(lessonFormatVersion);
    }
    return std::nullopt;
}

// Pass one walks the specs. An absent setting is skipped only when its spec may be missing, and
// the first bad value ends the reading with its problem. Pass two refuses any stored key that pass
// one did not accept. Since every present spec was accepted, that leaves only names the screen
// does not have.
LessonFileReading readSettings(const QString& screen, const QJsonObject& stored, const std::vector<SettingSpec>& specs)
{
    LessonFileContent content{screen, {}};
    for (const SettingSpec& spec : specs) {
        if (!stored.contains(spec.name) && spec.mayBeMissing) {
            continue;
        }
        if (!stored.contains(spec.name)) {
            return failure(ui::text(KYMATA_TR("services::LessonFile", "Λείπει η ρύθμιση «%1» της οθόνης «%2»."))
                               .arg(spec.name, screen));
        }
        const QJsonValue json = stored.value(spec.name);
        ValueCheck check(spec.name, json);
        // std::visit picks the ValueCheck operator for the alternative the spec's domain holds.
        const std::optional<SettingValue> value = std::visit(check, spec.domain);
        if (!value) {
            return failure(check.problem());
        }
        content.settings.emplace(spec.name, *value);
    }
    for (const QString& key : stored.keys()) {
        if (!content.settings.contains(key)) {
            return failure(
                ui::text(KYMATA_TR("services::LessonFile", "Η οθόνη «%1» δεν έχει ρύθμιση «%2».")).arg(screen, key));
        }
    }
    return {content, {}};
}

// An int goes out as is. A double is snapped to its DecimalRange's decimals, so 0.123 with 2
// decimals is written as 12 / 100 = 0.12. A double whose spec has another domain is written
// unrounded; the rest is the text alternative.
QJsonValue jsonOf(const SettingSpec& spec, const SettingValue& value)
{
    if (const auto* whole = std::get_if<int>(&value)) {
        return *whole;
    }
    if (const auto* decimal = std::get_if<double>(&value)) {
        const auto* range = std::get_if<DecimalRange>(&spec.domain);
        const double scale = range != nullptr ? decimalScale(*range) : 1.0;
        return range != nullptr ? static_cast<double>(std::llround(*decimal * scale)) / scale : *decimal;
    }
    return std::get<QString>(value);
}

} // namespace

// Settings with a spec but no entry in `settings` are left out, and entries without a spec are
// never written. The JSON is indented.
QByteArray lessonFileBytes(const QString& screen, const std::vector<SettingSpec>& specs, const Settings& settings)
{
    QJsonObject stored;
    for (const SettingSpec& spec : specs) {
        if (const auto value = settings.find(spec.name); value != settings.end()) {
            stored.insert(spec.name, jsonOf(spec, value->second));
        }
    }
    const QJsonObject file{{versionKey, lessonFormatVersion}, {screenKey, screen}, {settingsKey, stored}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// Checks run in a fixed order: parse, object, version, both keys present, known screen, settings
// object, then each setting. The first failing check alone is reported.
LessonFileReading readLessonBytes(const QByteArray& bytes, const SettingSpecsOf& specsOf)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // error.offset is the position Qt's parser gives for the fault.
    if (error.error != QJsonParseError::NoError) {
        return failure(ui::text(KYMATA_TR("services::LessonFile",
                                          "Το αρχείο δεν είναι έγκυρο JSON: το λάθος είναι στον χαρακτήρα %1."))
                           .arg(error.offset));
    }
    if (!document.isObject()) {
        return failure(ui::text(KYMATA_TR("services::LessonFile",
                                          "Το αρχείο είναι JSON, αλλά όχι ένα αντικείμενο με κλειδιά «version», "
                                          "«screen» και «settings».")));
    }
    const QJsonObject object = document.object();
    if (const auto problem = versionProblem(object)) {
        return failure(*problem);
    }
    // Both keys are checked before either is read, so a missing one is reported as missing rather
    // than as a wrong value.
    for (const QString& key : {screenKey, settingsKey}) {
        if (!object.contains(key)) {
            return failure(missingKey(key));
        }
    }
    const QJsonValue screen = object.value(screenKey);
    // A non-text screen skips the lookup and takes the same path as an unknown one, so 5 is
    // reported as "5".
    const auto specs = screen.isString() ? specsOf(screen.toString()) : std::nullopt;
    if (!specs) {
        return failure(
            ui::text(KYMATA_TR("services::LessonFile", "Το πρόγραμμα δεν έχει οθόνη %1.")).arg(shownValue(screen)));
    }
    // A missing settings key was refused above, so any failure here is a value of the wrong kind.
    if (!object.value(settingsKey).isObject()) {
        return failure(ui::text(KYMATA_TR("services::LessonFile",
                                          "Το κλειδί «%1» έχει %2 αντί για ένα αντικείμενο με τις ρυθμίσεις."))
                           .arg(settingsKey, shownValue(object.value(settingsKey))));
    }
    return readSettings(screen.toString(), object.value(settingsKey).toObject(), *specs);
}

// Every problem is wrapped with the file's name and the note that the screen stayed as it was.
LessonFileReading readLessonFile(const QString& path, const SettingSpecsOf& specsOf)
{
    const auto named = [&path](const QString& problem) {
        return failure(
            ui::text(KYMATA_TR("services::LessonFile", "Το μάθημα «%1» δεν άνοιξε. %2 Η οθόνη έμεινε όπως ήταν."))
                .arg(QFileInfo(path).fileName(), problem));
    };
    const QString tooLarge =
        ui::text(KYMATA_TR("services::LessonFile", "Το αρχείο είναι μεγαλύτερο από 1 MB, το όριο για ένα μάθημα."));
    const QFileInfo info(path);
    // Only a regular file has a size to trust, so only a regular file is refused here before
    // opening.
    if (info.isFile() && info.size() > lessonFileByteLimit) {
        return named(tooLarge);
    }
    QFile file(path);
    // A directory is refused here whatever QFile::open would do with it.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        return named(ui::text(KYMATA_TR("services::LessonFile", "Το αρχείο δεν υπάρχει ή δεν επιτρέπει ανάγνωση.")));
    }
    // A pipe or a device has no size to check beforehand.
    const QByteArray bytes = file.read(lessonFileByteLimit + 1);
    // Reading one byte past the limit shows whether there is more. A file of exactly
    // lessonFileByteLimit bytes passes; one byte more is refused.
    if (bytes.size() > lessonFileByteLimit) {
        return named(tooLarge);
    }
    LessonFileReading reading = readLessonBytes(bytes, specsOf);
    // A successful reading is returned unchanged; a failed one gets the file's name.
    return reading.content ? reading : named(reading.problem);
}

} // namespace services
