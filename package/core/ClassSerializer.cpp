/*
 * Maps a file name to a path in the save folder and moves object graphs between memory and that
 * path. Saving, loading, deleting and the existence test all go through GetCurrentPath, which
 * rebuilds the folder path, creates the folder and records the full path. Saving encodes the graph
 * and hands the bytes to AtomicFile; loading reads the whole file and decodes it. The typed
 * templates in the header wrap these graph calls and run CheckRootClass before converting a loaded
 * root.
 */
#include "package/core/ClassSerializer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "package/core/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/nrbf/Nrbf.h"
#include "platform/storage/nrbf/ReadLimits.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

ClassSerializer::ClassSerializer(std::string fileName, std::string folderName)
    : FileName(std::move(fileName)), FolderName(std::move(folderName)) {
    // Only composes the path; the folder itself is created by GetCurrentPath.
    ComputeDirectory();
}

void ClassSerializer::ComputeDirectory() {
    _directoryPersistent = bw::DataFolder::Path().string() + "/" + FolderName + "/";
}

std::string ClassSerializer::GetCurrentPath(const std::string& fileName) {
    // Rebuilt on each call because FolderName is public and may have changed since construction.
    ComputeDirectory();
    const std::string& name = fileName.empty() ? FileName : fileName;
    std::error_code error;
    std::filesystem::create_directories(_directoryPersistent, error);
    if (error || !std::filesystem::is_directory(_directoryPersistent)) {
        throw bw::StorageError("The save folder '" + _directoryPersistent + "' could not be created" +
                               (error ? ": " + error.message() : std::string()));
    }
    // With FolderName "SavedData" and the name "Missions" this gives SavedData/Missions.dat under
    // the data folder.
    _filePathPersistent = _directoryPersistent + name + std::string(FileExtension);
    return _filePathPersistent;
}

bool ClassSerializer::ExistsSerializationFile(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(GetCurrentPath(fileName), error);
}

void ClassSerializer::DeleteFile(const std::string& fileName) {
    const std::string path = GetCurrentPath(fileName);
    std::error_code error;
    std::filesystem::remove(AtomicFile::TempPathFor(path), error);
    // When there was nothing to delete, remove returns false without an error, so only a real
    // failure throws. The call also overwrites any error left by removing the temporary file.
    if (!std::filesystem::remove(path, error) && error) {
        throw bw::StorageError("Could not delete '" + path + "': " + error.message());
    }
}

void ClassSerializer::SerializingGraph(const bw::nrbf::Graph& graph, const std::string& fileName) {
    // Encoded first: a graph that cannot be written never touches the file.
    const std::vector<std::uint8_t> bytes = bw::nrbf::Write(graph);
    AtomicFile::Replace(GetCurrentPath(fileName), bytes);
}

bw::nrbf::Graph ClassSerializer::GetDeserializingGraph(const std::string& fileName) {
    const std::string path = GetCurrentPath(fileName);
    // Append mode creates the file without truncating one that appeared since the check. A file
    // created here is empty, so the decoding below throws bw::nrbf::FormatError.
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary | std::ios::app);
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return bw::nrbf::Read(bytes);
}

std::vector<std::uint8_t> ClassSerializer::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw bw::StorageError("Could not open '" + path + "' for reading");
    std::error_code error;
    // Checked before the bytes are loaded, so an oversized file takes up no memory; one of exactly
    // MaxFileBytes is still accepted.
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size > bw::nrbf::MaxFileBytes) {
        throw bw::StorageError("'" + path + "' is " + std::to_string(size) +
                               " bytes long; a save file is at most " +
                               std::to_string(bw::nrbf::MaxFileBytes));
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw bw::StorageError("Could not read '" + path + "'");
    return bytes;
}

void ClassSerializer::CheckRootClass(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef root,
                                     std::string_view className) {
    std::string found;
    // From here on the type name is gathered for the message alone. A root that is neither a class
    // nor an array is reported as a string.
    if (graph.IsClass(root)) {
        const bw::nrbf::ClassNode& node = graph.ClassAt(root);
        if (node.NameMatches(className)) return;
        found = node.name;
    } else if (graph.IsArray(root)) {
        found = graph.ArrayAt(root).TypeName();
    } else {
        found = "System.String";
    }
    throw InvalidCastError("Unable to cast object of type '" + found + "' to type '" +
                           std::string(className) + "'.");
}

}  // namespace Packages::Scripts::Runtime::ScreenUtils
