#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {
QString Native(const std::string& path) { return QFile::decodeName(path.c_str()); }
} // namespace

bool FileExists(const std::string& path)
{
    const QFileInfo info(Native(path));
    return info.exists() && info.isFile();
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    QFile f(Native(path));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string WriteWholeFile(const std::string& path, const std::string& bytes)
{
    QSaveFile f(Native(path));
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString().toStdString();
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const std::string reason = f.errorString().toStdString();
        f.cancelWriting();
        return reason;
    }
    if (!f.commit())
        return f.errorString().toStdString();
    return {};
}

bool QtFileSource::Exists(const std::string& path)
{
    return FileExists(path);
}

std::string QtFileSource::ReadAll(const std::string& path)
{
    return ReadWholeFile(path).value_or(std::string());
}

} // namespace platform
