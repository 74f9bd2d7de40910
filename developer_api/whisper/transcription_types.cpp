/*
 * Defines the Whisper transcription schemas: the plain result holds only text, while the verbose
 * result refers to the segment and word schemas by name, which its collector lists so those
 * references resolve.
 */
#include "whisper/transcription_types.hpp"

namespace developer_api {

using namespace openapi;

Schema WhisperTranscriptionResponse::schema() {
    return object().required_property("text", string());
}

// words is the only optional property and may also be null; segments is always required.
Schema WhisperVerboseResponse::schema() {
    return object()
        .required_property("task", string())
        .required_property("language", string())
        .required_property("duration", number().format("double"))
        .required_property("text", string())
        .required_property("segments", array(ref(WhisperSegment::schema_name)))
        .property("words", array(ref(WhisperWord::schema_name)).nullable());
}

// Times, probabilities and ratios are doubles; id, seek and every entry of tokens are 64-bit
// integers.
Schema WhisperSegment::schema() {
    return object()
        .required_property("id", integer().format("int64"))
        .required_property("seek", integer().format("int64"))
        .required_property("start", number().format("double"))
        .required_property("end", number().format("double"))
        .required_property("text", string())
        .required_property("tokens", array(integer().format("int64")))
        .required_property("temperature", number().format("double"))
        .required_property("avg_logprob", number().format("double"))
        .required_property("compression_ratio", number().format("double"))
        .required_property("no_speech_prob", number().format("double"));
}

// Each word carries its own start and end, of the same double kind as a segment's.
Schema WhisperWord::schema() {
    return object()
        .required_property("word", string())
        .required_property("start", number().format("double"))
        .required_property("end", number().format("double"));
}

}  // namespace developer_api
