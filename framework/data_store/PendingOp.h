#pragma once

#include <cstdint>

#include "framework/data_store/DataBytes.h"

namespace OrvaneLib {

enum class OpKind : std::int32_t { SaveToLocal = 0, Delete = 1 };

// The debounced file operation of one key, waiting for the next local flush.
struct PendingOp {
    OpKind Kind = OpKind::SaveToLocal;
    // The bytes to write; none for a delete.
    SharedDataBytes Bytes;
    // Post the key to the server after the flush has written it.
    bool PostAfterFlush = false;
    WriteRevision Revision = 0;

    static PendingOp SaveToLocal(DataSnapshot snapshot, bool postAfterFlush) {
        return PendingOp{OpKind::SaveToLocal, std::move(snapshot.bytes), postAfterFlush, snapshot.revision};
    }
    static PendingOp Delete(WriteRevision revision) {
        return PendingOp{OpKind::Delete, nullptr, false, revision};
    }
};

}  // namespace OrvaneLib
