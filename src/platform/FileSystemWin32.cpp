// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The files of Windows, through the UTF-16 (W) interface only.
//
// Every path is made absolute and given to the system in its long form,
// \\?\C:\... or \\?\UNC\server\share\..., so a path of more than 260
// characters works whatever the system's long-path policy. Before that, a
// name that Windows would open as something other than a file on a disk is
// refused: a device name (CON, NUL, COM1, con.dat, ...) in any folder, the
// device namespace (\\.\..., \\?\GLOBALROOT...) and pipes. What is opened is
// checked again on the handle.
#include "FileSystem.h"

#include "WindowsText.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include <winioctl.h>

namespace zub {

namespace {

HANDLE systemHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t handleValue(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

wchar_t upperAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool sameAscii(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return upperAscii(x) == upperAscii(y); });
}

bool startsWithAscii(std::wstring_view text, std::wstring_view start) {
    return text.size() >= start.size() && sameAscii(text.substr(0, start.size()), start);
}

bool isDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

std::wstring_view lastComponent(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\:");
    return slash == std::wstring_view::npos ? path : path.substr(slash + 1);
}

// Windows opens these names as devices in every folder, in any letter case,
// whatever follows a dot or a colon, and with spaces or dots at the end:
// "nul.txt" and "Con .dat." are the devices NUL and CON, not files. Some
// Windows versions no longer read every such name as a device, but a file
// of that name could not be opened by most programs either.
bool isDeviceName(std::wstring_view name) {
    name = name.substr(0, std::min(name.find_first_of(L".:"), name.size()));
    while (!name.empty() && name.back() == L' ')
        name.remove_suffix(1);
    for (const std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (sameAscii(name, device))
            return true;
    if (name.size() != 4 || !(startsWithAscii(name, L"COM") || startsWithAscii(name, L"LPT")))
        return false;
    // A digit, or one of the superscript digits that Windows also takes.
    const wchar_t number = name[3];
    return (number >= L'0' && number <= L'9') || number == L'\u00b9' || number == L'\u00b2' ||
           number == L'\u00b3';
}

std::wstring fullPathName(const std::wstring& path) {
    DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    for (int attempt = 0; size != 0 && attempt < 3; ++attempt) {
        std::wstring full(size, L'\0');
        const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length < size) {
            full.resize(length);
            return full;
        }
        size = length; // the current folder changed meanwhile
    }
    return {};
}

// A long-form path that names a file on a drive or a share: \\?\C:\... or
// \\?\UNC\server\share\.... Anything else under \\?\ is the device namespace
// (GLOBALROOT, volumes, pipes). A colon past the drive's would name a
// stream of a file, or a device; a share named pipe or mailslot is a pipe.
bool isDiskPath(std::wstring_view path) {
    if (!startsWithAscii(path, L"\\\\?\\") || isDeviceName(lastComponent(path)))
        return false;
    const std::wstring_view rest = path.substr(4);
    if (rest.size() >= 3 && isDriveLetter(rest[0]) && rest[1] == L':' && rest[2] == L'\\')
        return rest.find(L':', 2) == std::wstring_view::npos;
    if (!startsWithAscii(rest, L"UNC\\") || rest.find(L':') != std::wstring_view::npos)
        return false;
    const std::wstring_view unc = rest.substr(4);
    const std::size_t serverEnd = unc.find(L'\\');
    if (serverEnd == 0 || serverEnd == std::wstring_view::npos)
        return false;
    const std::wstring_view server = unc.substr(0, serverEnd);
    const std::wstring_view afterServer = unc.substr(serverEnd + 1);
    const std::wstring_view share = afterServer.substr(0, afterServer.find(L'\\'));
    return server != L"." && server != L"?" && !share.empty() && !sameAscii(share, L"pipe") &&
           !sameAscii(share, L"mailslot");
}

// The long form of `path`, or nothing when the path names no disk file: a
// device name, the device namespace, a pipe. A path given in the long form
// already is taken as it stands, as Windows takes it.
std::wstring diskPath(std::wstring path) {
    if (path.empty() || path.find(L'\0') != std::wstring::npos)
        return {};
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (isDeviceName(lastComponent(path)))
        return {};
    std::wstring full;
    if (startsWithAscii(path, L"\\\\?\\") || startsWithAscii(path, L"\\??\\")) {
        full = L"\\\\?\\" + path.substr(4);
    } else if (startsWithAscii(path, L"\\\\.\\") || path == L"\\\\." || path == L"\\\\?") {
        return {};
    } else {
        full = fullPathName(path);
        // The system itself may make a device path of a name: \\.\COM1.
        if (full.size() < 3 || startsWithAscii(full, L"\\\\.\\") ||
            startsWithAscii(full, L"\\\\?\\"))
            return {};
        if (full[0] == L'\\' && full[1] == L'\\')
            full = L"\\\\?\\UNC\\" + full.substr(2);
        else
            full = L"\\\\?\\" + full;
    }
    return isDiskPath(full) ? full : std::wstring();
}

// Regular files on a disk only: not a console, a pipe or another device, and
// not a folder (which a handle may be too).
bool isRegularDiskFile(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The part of a symbolic link's reparse data that says where it points.
struct SymbolicLinkData {
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteOffset;
    USHORT substituteLength;
    USHORT printOffset;
    USHORT printLength;
    ULONG flags;
    // The names follow.
};

// What a reparse point is: a symbolic link with where it points, in the
// long form (empty when that is no place for a file), or something else.
struct ReparsePoint {
    bool read = false;
    bool symbolicLink = false;
    std::wstring target;
};

// The point is opened as itself, never what it points to.
ReparsePoint readReparsePoint(const std::wstring& path) {
    ReparsePoint point;
    const HANDLE handle =
        ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return point;
    std::vector<unsigned char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const bool read = ::DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                        static_cast<DWORD>(buffer.size()), &got, nullptr) != 0;
    ::CloseHandle(handle);
    SymbolicLinkData data;
    if (!read || got < sizeof data.tag)
        return point;
    std::memcpy(&data, buffer.data(), std::min<std::size_t>(got, sizeof data));
    point.symbolicLink = data.tag == IO_REPARSE_TAG_SYMLINK;
    if (!point.symbolicLink) {
        point.read = true;
        return point;
    }
    if (got < sizeof data || sizeof data + data.substituteOffset + data.substituteLength > got)
        return point;
    point.read = true;
    std::wstring target(data.substituteLength / sizeof(wchar_t), L'\0');
    std::memcpy(target.data(), buffer.data() + sizeof data + data.substituteOffset,
                target.size() * sizeof(wchar_t));
    if ((data.flags & SYMLINK_FLAG_RELATIVE) == 0) {
        point.target = diskPath(std::move(target)); // \??\C:\... is the long form too
        return point;
    }
    // Relative to the link's folder, or with a leading backslash to its
    // drive or share. The plain form lets the system resolve "..".
    std::wstring base = path.substr(0, path.rfind(L'\\'));
    base = startsWithAscii(base, L"\\\\?\\UNC\\") ? L"\\\\" + base.substr(8) : base.substr(4);
    if (!target.empty() && (target[0] == L'\\' || target[0] == L'/')) {
        if (base[0] == L'\\')
            base.resize(std::min(base.find(L'\\', base.find(L'\\', 2) + 1), base.size()));
        else
            base.resize(2);
        point.target = diskPath(base + target);
    } else {
        point.target = diskPath(base + L'\\' + target);
    }
    return point;
}

// Follows symbolic links to the file that is really written, so saving
// through a link updates the link's target and leaves the link in place. A
// name that does not exist (yet) is its own target. Other reparse points
// (a cloud file's placeholder, say) are files of their own.
bool resolveTarget(std::wstring path, std::wstring& target) {
    for (int depth = 0; depth < 40 && !path.empty(); ++depth) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            if (::GetLastError() != ERROR_FILE_NOT_FOUND)
                return false; // also a missing folder: nothing can be made there
            target = std::move(path);
            return true;
        }
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
            target = std::move(path);
            return true;
        }
        ReparsePoint point = readReparsePoint(path);
        if (!point.read)
            return false;
        if (!point.symbolicLink) {
            target = std::move(path);
            return true;
        }
        path = std::move(point.target); // empty for a link to a device or pipe
    }
    return false; // a loop of links, or a link to no file
}

// A name the program can hold in UTF-8 and give back unchanged.
bool keepsInUtf8(const std::wstring& path, std::string& utf8) {
    utf8 = narrow(path);
    return widen(utf8) == path;
}

// `.<name>.<8 random letters>` beside the file `target`, a name that is new
// when CREATE_NEW makes it. The leading dot keeps it apart in most lists,
// and it is hidden while it exists.
std::wstring besideName(const std::wstring& target) {
    thread_local std::mt19937_64 generator = [] {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        std::seed_seq seed{static_cast<unsigned>(std::random_device{}()),
                           static_cast<unsigned>(now.QuadPart),
                           static_cast<unsigned>(::GetCurrentProcessId()),
                           static_cast<unsigned>(::GetCurrentThreadId())};
        return std::mt19937_64(seed);
    }();
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::size_t slash = target.rfind(L'\\');
    std::wstring base = target.substr(slash + 1);
    // A name has at most 255 characters; a surrogate pair is not cut.
    std::size_t keep = std::min<std::size_t>(base.size(), 200);
    if (keep > 0 && keep < base.size() && IS_HIGH_SURROGATE(base[keep - 1]))
        --keep;
    base.resize(keep);
    std::wstring name = target.substr(0, slash + 1) + L'.' + base + L'.';
    for (int i = 0; i < 8; ++i)
        name += kLetters[generator() % (std::size(kLetters) - 1)];
    return name;
}

// The marks a replaced file keeps: hidden and system, the content index's.
// The archive mark says it has changed since the last backup.
DWORD keptAttributes(DWORD old) {
    return (old &
            (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)) |
           FILE_ATTRIBUTE_ARCHIVE;
}

} // namespace

InputFile::InputFile(InputFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle)), m_size(std::exchange(other.m_size, 0)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, kNoHandle);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

InputFile::~InputFile() {
    close();
}

void InputFile::close() {
    if (m_handle != kNoHandle)
        ::CloseHandle(systemHandle(std::exchange(m_handle, kNoHandle)));
    m_size = 0;
}

bool InputFile::open(const std::string& path) {
    close();
    // A device may wait for good or have effects of its own when opened, and
    // a pipe waits for its server: both are refused by name, and what was
    // opened is checked again. Another program may delete or replace the
    // file while it is read (its own save), so the read shares everything.
    // Reads name their offset, so the handle is opened for overlapped use:
    // two threads reading at once each go their own way.
    const std::wstring name = diskPath(widen(path));
    if (name.empty())
        return false;
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return false;
    const HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    m_handle = handleValue(handle);
    BY_HANDLE_FILE_INFORMATION info;
    if (!isRegularDiskFile(handle, info)) {
        close();
        return false;
    }
    m_size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return true;
}

std::optional<std::size_t> InputFile::readAt(std::uint64_t offset, char* into,
                                             std::size_t size) const {
    const HANDLE handle = systemHandle(m_handle);
    // One read takes at most a DWORD's worth; the caller asks again.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30));
    // The read waits on an event of its own, not on the handle, which
    // another thread's read may signal.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    at.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (at.hEvent == nullptr)
        return std::nullopt;
    DWORD got = 0;
    const bool done =
        (::ReadFile(handle, into, want, nullptr, &at) || ::GetLastError() == ERROR_IO_PENDING) &&
        ::GetOverlappedResult(handle, &at, &got, TRUE);
    const DWORD error = done ? ERROR_SUCCESS : ::GetLastError();
    ::CloseHandle(at.hEvent);
    if (done)
        return got;
    if (error == ERROR_HANDLE_EOF)
        return 0;
    return std::nullopt;
}

FileSave::~FileSave() {
    if (m_handle != kNoHandle)
        ::CloseHandle(systemHandle(m_handle));
    if (!m_newName.empty())
        ::DeleteFileW(widen(m_newName).c_str());
}

bool FileSave::begin(const std::string& path) {
    std::wstring target;
    if (!resolveTarget(diskPath(widen(path)), target) || !keepsInUtf8(target, m_target))
        return false;

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A folder or a device is no team file, and a read-only one is kept
        // as it is, not cleared. The file is opened, as itself, to see that
        // it is a file on a disk and that it may be written and replaced:
        // a program that holds it open without sharing writes or deletion,
        // or rights that deny either, make the save fail here, before any
        // new file is made.
        if ((attributes &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)) != 0)
            return false;
        const HANDLE old =
            ::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (old == INVALID_HANDLE_VALUE)
            return false;
        BY_HANDLE_FILE_INFORMATION info;
        const bool regular = isRegularDiskFile(old, info);
        ::CloseHandle(old);
        if (!regular)
            return false;
        m_targetExists = true;
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = besideName(target);
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = handleValue(handle);
            m_newName = narrow(name);
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

bool FileSave::write(const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(systemHandle(m_handle), data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileSave::finish() {
    const HANDLE handle = systemHandle(std::exchange(m_handle, kNoHandle));
    const bool flushed = ::FlushFileBuffers(handle) != 0;
    // Closing can report a late write error (a share, a quota).
    return ::CloseHandle(handle) != 0 && flushed;
}

bool FileSave::replace() {
    const std::wstring target = widen(m_target);
    const std::wstring newName = widen(m_newName);
    if (!m_targetExists) {
        if (!::SetFileAttributesW(newName.c_str(), FILE_ATTRIBUTE_ARCHIVE) ||
            !::MoveFileExW(newName.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        m_newName.clear();
        return true;
    }

    // ReplaceFileW keeps the old file's security, but not every system's
    // keeps its marks (Wine drops hidden and system): the new file takes
    // them itself.
    const DWORD old = ::GetFileAttributesW(target.c_str());
    if (old == INVALID_FILE_ATTRIBUTES ||
        !::SetFileAttributesW(newName.c_str(), keptAttributes(old)))
        return false;
    // The old file goes to a backup name first. Should the new file then
    // fail to take its place, the old one is moved back from there; on
    // success the backup is removed (a reader that has it open keeps it
    // until it closes).
    std::wstring backup = besideName(target);
    for (int attempt = 0; ::GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES;
         ++attempt) {
        if (attempt == 100)
            return false;
        backup = besideName(target);
    }
    if (!::ReplaceFileW(target.c_str(), newName.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
        if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
            ::GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES)
            ::MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        return false;
    }
    m_newName.clear();
    ::DeleteFileW(backup.c_str());
    return true;
}

} // namespace zub
