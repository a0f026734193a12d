// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The files of Windows, through the UTF-16 (W) interface only. Every path
// goes to the system in its long form, and only once WindowsPath.h has found
// that it names a file on a disk; what is opened is checked again on the
// handle.
#include "FileSystem.h"

#include "UnfinishedSaves.h"
#include "WindowsPath.h"
#include "WindowsText.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace zub {

namespace {

HANDLE systemHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t handleValue(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The system's words for an error code, without the full stop and line end
// that FormatMessage gives them.
std::string systemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string out = length > 0 ? narrow(std::wstring_view(text, length))
                                 : "Windows error " + std::to_string(error);
    if (text != nullptr)
        ::LocalFree(text);
    while (!out.empty() &&
           (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    return out;
}

// The last error of this thread; a step that failed without setting one (a
// loop of links) is said as a name that cannot be resolved.
std::string lastSystemText() {
    const DWORD error = ::GetLastError();
    return systemText(error != ERROR_SUCCESS ? error : ERROR_CANT_RESOLVE_FILENAME);
}

// The save's own refusals, in the words the POSIX systems use for them.
constexpr const char kFolder[] = "Is a directory";
constexpr const char kNotAFile[] = "Not a regular file";

// Regular files on a disk only: not a console, a pipe or another device, and
// not a folder (which a handle may be too).
bool isRegularDiskFile(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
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
    m_failure.clear();
    const std::wstring name = diskPath(widen(path));
    if (name.empty())
        return failed(kNotAFile);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failed(lastSystemText());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return failed(kFolder);
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return failed(kNotAFile);
    const HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed(lastSystemText());
    m_handle = handleValue(handle);
    BY_HANDLE_FILE_INFORMATION info;
    if (!isRegularDiskFile(handle, info)) {
        close();
        return failed(kNotAFile);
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
    unfinished::giveUp(m_kept);
}

bool FileSave::begin(const std::string& path) {
    m_failure.clear();
    std::wstring target;
    if (!resolveTarget(diskPath(widen(path)), target))
        return failed(lastSystemText());
    if (!keepsInUtf8(target, m_target))
        return failed(systemText(ERROR_INVALID_NAME));

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A folder or a device is no team file, and a read-only one is kept
        // as it is, not cleared. The file is opened, as itself, to see that
        // it is a file on a disk and that it may be written and replaced:
        // a program that holds it open without sharing writes or deletion,
        // or rights that deny either, make the save fail here, before any
        // new file is made.
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return failed(kFolder);
        if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
            return failed(kNotAFile);
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
            return failed(systemText(ERROR_ACCESS_DENIED));
        const HANDLE old =
            ::CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (old == INVALID_HANDLE_VALUE)
            return failed(lastSystemText());
        BY_HANDLE_FILE_INFORMATION info;
        const bool regular = isRegularDiskFile(old, info);
        ::CloseHandle(old);
        if (!regular)
            return failed(kNotAFile);
        m_targetExists = true;
    }

    // An interrupt from here on finds the new file. Nobody may read or write
    // it meanwhile, but the handler of an interrupt may delete it while it is
    // still open here (it goes when the ending program closes it).
    const unfinished::Making making;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = besideName(target);
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = handleValue(handle);
            m_newName = narrow(name);
            m_kept = unfinished::keep(m_newName);
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return failed(systemText(error));
    }
    return failed(systemText(ERROR_FILE_EXISTS));
}

bool FileSave::write(const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30));
        DWORD written = 0;
        if (!::WriteFile(systemHandle(m_handle), data, chunk, &written, nullptr))
            return failed(lastSystemText());
        if (written == 0)
            return failed(systemText(ERROR_DISK_FULL));
        data += written;
        size -= written;
    }
    return true;
}

bool FileSave::finish() {
    const HANDLE handle = systemHandle(std::exchange(m_handle, kNoHandle));
    const DWORD flushError = ::FlushFileBuffers(handle) ? ERROR_SUCCESS : ::GetLastError();
    // Closing can report a late write error (a share, a quota).
    if (!::CloseHandle(handle))
        return failed(lastSystemText());
    return flushError == ERROR_SUCCESS || failed(systemText(flushError));
}

bool FileSave::replace() {
    const std::wstring target = widen(m_target);
    const std::wstring newName = widen(m_newName);
    if (!m_targetExists) {
        if (!::SetFileAttributesW(newName.c_str(), FILE_ATTRIBUTE_ARCHIVE) ||
            !::MoveFileExW(newName.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return failed(lastSystemText());
        m_newName.clear();
        unfinished::giveUp(std::exchange(m_kept, -1));
        return true;
    }

    // ReplaceFileW keeps the old file's security, but not every system's
    // keeps its marks (Wine drops hidden and system): the new file takes
    // them itself.
    const DWORD old = ::GetFileAttributesW(target.c_str());
    if (old == INVALID_FILE_ATTRIBUTES ||
        !::SetFileAttributesW(newName.c_str(), keptAttributes(old)))
        return failed(lastSystemText());
    // The old file goes to a backup name first. Should the new file then
    // fail to take its place, the old one is moved back from there; on
    // success the backup is removed (a reader that has it open keeps it
    // until it closes).
    std::wstring backup = besideName(target);
    for (int attempt = 0; ::GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES;
         ++attempt) {
        if (attempt == 100)
            return failed(systemText(ERROR_FILE_EXISTS));
        backup = besideName(target);
    }
    if (!::ReplaceFileW(target.c_str(), newName.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
        const DWORD error = ::GetLastError();
        if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
            ::GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES)
            ::MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        return failed(systemText(error));
    }
    m_newName.clear();
    unfinished::giveUp(std::exchange(m_kept, -1));
    ::DeleteFileW(backup.c_str());
    return true;
}

bool sameFile(const std::string& a, const std::string& b) {
    // The file's identity, through its links; opened for no access at all,
    // which neither waits nor has an effect, and a folder opens too.
    const auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        const std::wstring name = diskPath(widen(path));
        if (name.empty())
            return false;
        const HANDLE handle = ::CreateFileW(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
        ::CloseHandle(handle);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION first, second;
    return identity(a, first) && identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

std::vector<std::string> filesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::wstring pattern = diskPath(widen(folder.empty() ? std::string(".") : folder));
    if (pattern.empty())
        return names;
    if (pattern.back() != L'\\' && pattern.back() != L'/')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(narrow(found.cFileName));
    } while (::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
    return names;
}

} // namespace zub
