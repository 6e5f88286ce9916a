#pragma once

// Hand-worked effective parameters of every shape, shared by the core and
// the window tests.
#include <vector>

#include "shapes/catalogue.hpp"

namespace corecalc::testing {

struct WorkedRow {
    CoreShape shape;
    std::vector<float> fields;
    const char* ae;
    const char* le;
    const char* ve;
    const char* c1;
};

// Hand-worked values for each shape, to six significant digits. Above each
// row its working from the shape's letter formulas, the fields taking the
// letters in order (listed where a shape does not use A, B, C, ... as they
// come): "disc d" is the disc area d/2·d/2·3.14, θ the chord angle in
// degrees, a float(…) rounding noted only where it shows in the digits; C1 is
// Le/Ae.
inline const WorkedRow kWorkedRows[] = {
    // Ae = C·D = 12·20 = 240; Le = 4E + (B−C) + 6C/4 = 40 + 16 + 18 = 74; Ve = (2AF − 2(B−C)E)·D = (1360 − 320)·20 =
    // 20800; C1 = 74/240
    {CoreShape::EeEf, {40, 28, 12, 20, 10, 17}, "240", "74", "20800", "0.308333"},
    // Ae = C·D = 10·15 = 150; Le = (2F + B)·2 = (70 + 20)·2 = 180; Ve = (AF − BE)·D·2 = (1400 − 500)·15·2 = 27000; C1 =
    // 180/150
    {CoreShape::UfUu, {40, 20, 10, 15, 25, 35}, "150", "180", "27000", "1.2"},
    // Ae = (A−B)/2·C = 2.5·3 = 7.5; Le = ((A−B)/2 + B)·3.14 = 7.5·3.14 = 23.55; Ve = (disc A − disc B)·C = (78.5
    // − 19.625)·3 = 176.625; C1 = 23.55/7.5, a float step below 3.14
    {CoreShape::Ring, {10, 5, 3}, "7.5", "23.55", "176.625", "3.14"},
    // Ae = disc C = 50.24; Le = (2E + (A−C) + (F−E)/2)·2 = (40 + 22 + 4)·2 = 132; Ve = (2·Ae·E + (F−E)·D·(A−C) + disc
    // C·(F−E))·2 = (2009.6 + 1408 + 401.92)·2 = 7639.04; C1 = 132/50.24
    {CoreShape::Uyf, {30, 5, 8, 8, 20, 28}, "50.24", "132", "7639.04", "2.62739"},
    // Ae = disc C = 78.5; Le = 4E + (B−C) + 6C/4 = 48 + 15 + 15 = 78; Ve = (Ae·E + (A−B)·D·E + D·(F−E)·A)·2 = (942 +
    // 1200 + 1750)·2 = 7784; C1 = 78/78.5
    {CoreShape::EcEtd, {35, 25, 10, 10, 12, 17}, "78.5", "78", "7784", "0.993631"},
    // Ae = C·D = 12·20 = 240; Le = 2E + (B−C) + 6G/2 = 20 + 16 + 15 = 51; Ve = ((F+G)·A − (B−C)·E)·D = (880 − 160)·20 =
    // 14400; C1 = 51/240
    {CoreShape::EiEif, {40, 28, 12, 20, 10, 17, 5}, "240", "51", "14400", "0.2125"},
    // Ae = C·G + disc(D−G) = 96 + 113.04 = 209.04, stored a little below; Le = 74 as EE; Ve = (Ae·E + (A−B)·D·E +
    // D·A·(F−E))·2 = (2090.4 + 2400 + 5600)·2 = 20180.8; C1 = 74/209.04
    {CoreShape::Eed, {40, 28, 12, 20, 10, 17, 8}, "209.04", "74", "20180.8", "0.353999"},
    // Ae = C·D = 10·15 = 150; Le = 2F + B + G + C + B = 70 + 20 + 10 + 10 + 20 = 130; Ve = (A·(F+G) − B·E)·D = (1800 −
    // 500)·15 = 19500; C1 = 130/150
    {CoreShape::Ui, {40, 20, 10, 15, 25, 35, 10}, "150", "130", "19500", "0.866667"},
    // Ae = C·D = 10·15 = 150; Le = 2B + (B−C) + 3(A−B)/2 = 40 + 10 + 15 = 65; Ve = (A·A − (B−C)·B)·D = (900 − 200)·15 =
    // 10500; C1 = 65/150
    {CoreShape::Et, {30, 20, 10, 15}, "150", "65", "10500", "0.433333"},
    // Ae = (F−E−C)·D = 12·15 = 180; Le = 2B + 2E + (A−B)/2 + C + (F−E−C) = 40 + 20 + 10 + 8 + 12 = 90; Ve = (AF − BE)·D
    // = (1200 − 200)·15 = 15000; C1 = 90/180
    {CoreShape::Ft, {40, 20, 8, 15, 10, 30}, "180", "90", "15000", "0.5"},
    // A B B1 B2 C D D1 E F H: Ae = C·D = 10·6 = 60; Le = 4E + C + 3(F−E) + (B−C)/2 = 32 + 10 + 12 + 6 = 60; Ve = (CDE +
    // (A−B)·D1·E + A·D1·(F−E) − (B1·H − (B1−B2)·H)·(F−E))·2 = (480 + 256 + 480 − 96)·2 = 2240
    {CoreShape::Efd1, {30, 22, 12, 8, 10, 6, 4, 8, 12, 3}, "60", "60", "2240", "1"},
    // A B B1 B2 C D D1 D2 E F H: Ae, Le and the EFD1 bracket 1120 as EFD1; Ve = (1120 + D2·C·(F−E))·2 = (1120 + 40)·2 =
    // 2320
    {CoreShape::Efd2, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2320", "1"},
    // as EFD2: Ve = (1120 − D2·C·(F−E))·2 = (1120 − 40)·2 = 2160
    {CoreShape::Efd3, {30, 22, 12, 8, 10, 6, 4, 1, 8, 12, 3}, "60", "60", "2160", "1"},
    // A B B1 C D D1 E F H: Ae = C·D = 60; Le = 4E + (A−C) + 2C/4 + (A−B)/2 = 20 + 20 + 5 + 2.5 = 47.5; Ve = (CDE +
    // (A−B)·D1·E + (B−B1)·(D1−D)·E − disc(B−B1)/2 + A·D1·(F−E) − B1·H·(F−E))·2 = (300 + 100 − 50 − 9.8125 + 480 −
    // 240)·2 = 1160.375
    {CoreShape::Epc1, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "60", "47.5", "1160.38", "0.791667"},
    // as EPC1: Ae = (C−D)·D + disc D = 24 + 28.26 = 52.26; Le = 47.5; Ve as EPC1 with Ae·E = 261.3 for CDE: (261.3 +
    // 100 − 50 − 9.8125 + 480 − 240)·2 = 1082.975, stored 1082.97498; C1 = 47.5/52.26
    {CoreShape::Epc2, {30, 25, 20, 10, 6, 4, 5, 9, 3}, "52.26", "47.5", "1082.97", "0.908917"},
    // θ = ChordAngle(G, B) = asin(12/18) = 41.8103°; Ae = disc C = 63.585; Le = 4E + C + 3(F−E) + (B−C)/2 = 24 + 9 + 6
    // + 4.5 = 43.5; p = C/2·G/2·2 = 54; S = disc B·(360 − 4θ)/360 + p = 254.34·0.535441 + 54 = 190.184; U = ADF − S·F −
    // (D−C)/2·G/2·2·F = 2240 − 1521.47 − 240 = 478.528; Ve = (Ae·E + S·(F−E) + U)·2 = (381.51 + 380.368 + 478.528)·2 =
    // 2480.81
    {CoreShape::Pq, {20, 18, 9, 14, 6, 8, 12}, "63.585", "43.5", "2480.81", "0.684124"},
    // A B C D E F G H H1 I: θ = ChordAngle(I, B) = asin(8/16) = 30.0000005°; Ae = disc C − disc D = 38.465 − 3.14
    // = 35.325; Le = 4E + (B−C) + 2(C−D)/4 = 24 + 9 + 2.5 = 35.5; W = 4θ/360·disc B − I/2·H/2·2 = 66.9867 − 56
    // = 10.9867; P = (HG − disc B + W − (G−I)/2·(H−H1)/2·2)·F = (252 − 200.96 + 10.9867 − 20)·8 = 336.213; Q = Ae·E =
    // 211.95; R = (disc B − disc D − W)·(F−E) = (200.96 − 3.14 − 10.9867)·2 = 373.667; Ve = (P + Q + R)·2 = 1843.66
    {CoreShape::Rm1, {20, 16, 7, 2, 6, 8, 18, 14, 10, 8}, "35.325", "35.5", "1843.66", "1.00495"},
    // A B C E F G H H1 I: θ, W = 10.9867 and P = 336.213 as RM 1; Ae = disc C = 38.465; Le = 4E + (B−C) + 2C/4 = 24 + 9
    // + 3.5 = 36.5; Q = Ae·E = 230.79; R = (disc B − W)·(F−E) = (200.96 − 10.9867)·2 = 379.947; Ve = (P + Q + R)·2 =
    // 1893.9
    {CoreShape::Rm2, {20, 16, 7, 6, 8, 18, 14, 10, 8}, "38.465", "36.5", "1893.9", "0.948915"},
    // Ae = disc C = 38.465; Le = 4E + (B−C) + 2C/4 = 32 + 5 + 3.5 = 40.5; X = 2DAF = 5600; Y = (disc B − disc C)·2E =
    // (113.04 − 38.465)·16 = 1193.2; Z = (2GB − disc C)·E = (144 − 38.465)·8 = 844.28; Ve = X − Y − Z = 3562.52
    {CoreShape::Ep, {20, 12, 7, 14, 8, 10, 6}, "38.465", "40.5", "3562.52", "1.05291"},
    // θ = ChordAngle(G, B) = asin(25/48) = 31.3882°; Ae = disc C − disc D = 314 − 19.625 = 294.375; Le = 4E + (B−C) +
    // 2(C−D)/4 = 80 + 28 + 7.5 = 115.5; P = (disc A − disc B)/2·F = (2826 − 1808.64)/2·25 = 12717; Q = Ae·E = 5887.5; W
    // = disc B·4θ/360 − H/2·G/2·2 = 630.777 − 500 = 130.777; R = (disc B − W − disc D)·(F−E) = (1808.64 − 130.777
    // − 19.625)·5 = 8291.19; Ve = (P + Q + R)·2 = 53791.4
    {CoreShape::Pm, {60, 48, 20, 5, 20, 25, 25, 40, 30}, "294.375", "115.5", "53791.4", "0.392357"},
    // Ae = disc C − disc D = 113.04 − 19.625 = 93.415; Le = 4E + (B−C) + 2(C−D)/4 = 40 + 13 + 3.5 = 56.5; J = disc A·F
    // = 706.5·13 = 9184.5; K = (disc B − disc C)·E = (490.625 − 113.04)·10 = 3775.85; N = disc D·F = 255.125; M =
    // G·(A−H)·F·2 = 416; Ve = (J − K − N)·2 − M = 10307.05 − 416 = 9891.05
    {CoreShape::PotCore1, {30, 25, 12, 5, 10, 13, 4, 26}, "93.415", "56.5", "9891.05", "0.604828"},
    // A B C E F G H: Ae = disc C = 113.04; Le = 4E + (B−C) + 2C/4 = 40 + 13 + 6 = 59; J, K and M as pot core 1; Ve = (J
    // − K)·2 − M = 10817.3 − 416 = 10401.3
    {CoreShape::PotCore2, {30, 25, 12, 10, 13, 4, 26}, "113.04", "59", "10401.3", "0.521939"},
};

}  // namespace corecalc::testing
