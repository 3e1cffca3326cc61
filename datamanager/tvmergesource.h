#pragma once

// Where TV channel settings merged into the data manager's list come from.
enum class TvMergeSource
{
    File,     // a TV-channel-setting file: rows written, the merged setting becomes current
    CityData, // the city table: rows written, cities keep their channel numbers
    Database, // the stored rows: nothing written, nothing becomes current
};
