/*
 * Converts texts between the program's GBK bytes and Qt strings, puts child widgets in place and
 * turns an exception from a handler into a fatal error. Conversion tries the whole text at once
 * and reads it character by character only when that fails.
 */
#include "platform/ToolkitInternal.h"

#include "platform/GbkBytes.h"
#include "platform/Process.h"
#include "platform/TextConverter.h"

#include <QWidget>

#include <new>

namespace platform::toolkit {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Character by character: one or two bytes as GBK, or a replacement for a
// byte that begins no character.
QString textFromBrokenGbk(std::string_view gbk)
{
    TextConverter converter("UTF-8", "GBK");
    QString text;
    for (size_t at = 0; at < gbk.size();) {
        // An ASCII byte passes through as itself. Otherwise two bytes are tried as one character,
        // then the single byte, and last a replacement character, which also moves on by one byte.
        // Any of the later steps lets reading carry on with the next byte.
        if (gbkbytes::isAscii(gbk[at])) {
            text += QLatin1Char(gbk[at]);
            ++at;
        } else if (std::optional<std::string> pair = converter.convert(gbk.substr(at, 2))) {
            // The converter gives UTF-8, which is what fromStdString reads.
            text += QString::fromStdString(*pair);
            at += 2;
        } else if (std::optional<std::string> single = converter.convert(gbk.substr(at, 1))) {
            text += QString::fromStdString(*single);
            ++at;
        } else {
            text += QChar(ReplacementCharacter);
            ++at;
        }
    }
    return text;
}

} // namespace

QString textFromGbk(std::string_view gbk)
{
    // Whole-text conversion first; the slower character-by-character reading is used only when it
    // fails.
    if (std::optional<std::string> utf8 = utf8FromGbk(gbk))
        return QString::fromStdString(*utf8);
    return textFromBrokenGbk(gbk);
}

std::optional<std::string> gbkFromText(const QString& text)
{
    // toStdString gives UTF-8, which gbkFromUtf8 then converts.
    return gbkFromUtf8(text.toStdString());
}

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string stringOf(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString widgetName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void placeChild(QWidget* widget, Place place)
{
    widget->setGeometry(place.x, place.y, place.width, place.height);
    // Shown at once, so that a child added to a parent that is already visible also appears.
    widget->show();
}

void endOnHandlerFailure(std::exception_ptr failure)
{
    std::string what;
    // An out-of-memory failure gets its own fixed message without reading what(). Any other
    // exception with an empty what(), or one that is not a std::exception, gets a general fixed
    // message. One with a non-empty what() gets a fixed prefix followed by that text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        fatalError(gbkFromUtf8("内存不足，程序无法继续运行。").value_or(std::string()));
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    if (what.empty())
        fatalError(gbkFromUtf8("程序出错，无法继续运行。").value_or(std::string()));
    fatalError(gbkFromUtf8("程序出错：").value_or(std::string()) + what);
}

} // namespace platform::toolkit
