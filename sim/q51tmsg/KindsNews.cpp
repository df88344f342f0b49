// Record kinds of the news answers: 1 channels, 2 a page of news items with their bodies.
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

// ---- kind 1: news channels ----
// {"result": "0",
//  "channels": [{"key": "news_guonei", "name": "国内"}, {"key": "news_tiyu", "name": "体育"}]}
// Word 4 counts the channels built; an optional "count" may lower it (see Q51tSchema.h).
const Field kChannel[] = {
    {0, "key", WordType::Text, nullptr},
    {1, "name", WordType::Text, nullptr},
};
const Schema kChannelSchema = Q51T_SCHEMA(0, 2, kChannel);

const Field kChannels[] = {
    {2, "result", WordType::Text, nullptr},
    {4, "count", WordType::Int, nullptr},
    {5, "channels", WordType::Items, &kChannelSchema, 4},
};
const Schema kChannelsSchema = Q51T_SCHEMA(1, 6, kChannels);

// ---- kind 2: a page of news items ----
// {"result": "0", "total_page": "5",
//  "news": [{"id": "n1024", "title": "标题", "source": "新华社", "time": "2024-05-06 10:00",
//            "images": [{"width": "640", "height": "480", "url": "http://img/pic/a1.jpg"}],
//            "pieces": [{"info": "p1", "mark": "", "url": "", "text": "正文……"},
//                       {"info": "p2", "mark": "img", "url": "http://img/pic/a1.jpg", "text": ""}]}]}
// Word 7 counts the items built, word 4 of an item its pieces and word 6 its images; optional
// "count", "piece_count" and "image_count" may lower them (see Q51tSchema.h).
const Field kImage[] = {
    {0, "width", WordType::Text, nullptr},
    {1, "height", WordType::Text, nullptr},
    {2, "url", WordType::Text, nullptr},
};
const Schema kImageSchema = Q51T_SCHEMA(0, 3, kImage);

// A piece of the body: field 1 non-empty marks an image piece (its address in field 2), else
// field 3 is its text; field 0 is carried along.
const Field kPiece[] = {
    {0, "info", WordType::Text, nullptr},
    {1, "mark", WordType::Text, nullptr},
    {2, "url", WordType::Text, nullptr},
    {3, "text", WordType::Text, nullptr},
};
const Schema kPieceSchema = Q51T_SCHEMA(0, 4, kPiece);

const Field kItem[] = {
    {2, "id", WordType::Text, nullptr},
    {4, "piece_count", WordType::Int, nullptr},
    {5, "pieces", WordType::Items, &kPieceSchema, 4},
    {6, "image_count", WordType::Int, nullptr},
    {7, "images", WordType::Items, &kImageSchema, 6},
    {8, "time", WordType::Text, nullptr},
    {9, "source", WordType::Text, nullptr},
    {10, "title", WordType::Text, nullptr},
};
const Schema kItemSchema = Q51T_SCHEMA(0, 11, kItem);

const Field kNewsPage[] = {
    {2, "result", WordType::Text, nullptr},
    {5, "total_page", WordType::Text, nullptr},
    {7, "count", WordType::Int, nullptr},
    {8, "news", WordType::Items, &kItemSchema, 7},
};
const Schema kNewsPageSchema = Q51T_SCHEMA(2, 9, kNewsPage);

const Schema *const kNewsKinds[] = {&kChannelsSchema, &kNewsPageSchema};
const q51tsim::KindRegistrar kRegistrar(kNewsKinds);

} // namespace
