#pragma once
// Saves one object graph per file in MS-NRBF under the app's data folder:
// <data folder>/<FolderName>/<file name>.dat. An empty file name means FileName. A save
// replaces the file whole (through a flushed temporary file), so an interrupted save leaves
// the previous one readable. Reading stops at the closing record; a file longer than
// bw::nrbf::MaxFileBytes is refused unread.
//
//     ClassSerializer serializer("MissionsForDayContainer", ClassSerializer::BaseFolderName);
//     serializer.SerializingClass(container);
//     if (serializer.ExistsSerializationFile())
//         auto loaded = serializer.GetDeserializingClass<MissionsForDayContainer>();
//
// The saved type maps itself to a graph through NrbfClass (NrbfClass.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package/core/InvalidCastError.h"
#include "package/core/NrbfClass.h"
#include "platform/storage/nrbf/Graph.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

class ClassSerializer {
  public:
    static constexpr std::string_view FileExtension = ".dat";
    static constexpr std::string_view BaseFolderName = "SavedData";

    // The default file name (without extension) and the folder under the data folder.
    std::string FileName;
    std::string FolderName;

    ClassSerializer(std::string fileName, std::string folderName);

    // The file's full path; creates the folder when it is missing (bw::StorageError when it
    // cannot).
    std::string GetCurrentPath(const std::string& fileName = {});
    // Whether the file exists; creates the folder as a side effect.
    bool ExistsSerializationFile(const std::string& fileName = {});
    // Deletes the file (and a temporary file a broken save left behind); nothing when missing.
    void DeleteFile(const std::string& fileName = {});

    // Saves `serializingClass`. Throws bw::nrbf::GraphError when its graph cannot be written
    // and bw::StorageError when the file cannot; the old file is kept whole in both cases.
    template <NrbfSaved T>
    void SerializingClass(const T& serializingClass, const std::string& fileName = {}) {
        bw::nrbf::Graph graph;
        graph.SetRoot(NrbfClass<T>::ToGraph(serializingClass, graph));
        SerializingGraph(graph, fileName);
    }

    // Reads the saved object: nothing when the graph holds no object, InvalidCastError when it
    // holds another class. A missing file is created empty by the attempt; an empty or damaged
    // file throws bw::nrbf::FormatError, a graph that does not fit T bw::nrbf::GraphError.
    template <NrbfSaved T>
    std::optional<T> GetDeserializingClass(const std::string& fileName = {}) {
        const bw::nrbf::Graph graph = GetDeserializingGraph(fileName);
        if (!graph.HasRoot()) return std::nullopt;
        const bw::nrbf::NodeRef root = graph.Root();
        CheckRootClass(graph, root, NrbfClass<T>::ClassName);
        return NrbfClass<T>::FromGraph(graph, root);
    }

    // The same steps on the object graph itself.
    void SerializingGraph(const bw::nrbf::Graph& graph, const std::string& fileName = {});
    bw::nrbf::Graph GetDeserializingGraph(const std::string& fileName = {});

    // The folder path, ending in "/", and the full path of the last file addressed.
    const std::string& DirectoryPersistent() const { return _directoryPersistent; }
    const std::string& FilePathPersistent() const { return _filePathPersistent; }

  private:
    void ComputeDirectory();
    static void CheckRootClass(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef root,
                               std::string_view className);
    static std::vector<std::uint8_t> ReadBytes(const std::string& path);

    std::string _directoryPersistent;
    std::string _filePathPersistent;
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
