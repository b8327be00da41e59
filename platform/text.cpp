#include "platform/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString ToQString(const std::string& bytes)
{
    QStringDecoder decode("windows-1252");
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string FromQString(const QString& text)
{
    QStringEncoder encode("windows-1252", QStringConverter::Flag::Default);
    const QByteArray bytes = encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ToDisplayText(const std::string& bytes)
{
    QString text = ToQString(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace platform
